/*
 * Splits a text at its line breaks, then wraps each paragraph by measuring how many bytes fit the
 * width and cutting at the last blank within them. Everything returned is a view, so `text` must
 * outlive the lines.
 */
#include "engine/line_breaks.h"

#include "base/utf8.h"

namespace vemora {
namespace {

using Measure = std::function<double(std::string_view)>;

/// No line on any display holds more, and a bound keeps the cost of a huge text linear.
constexpr std::size_t longestLineBytes = 600;

/// The bytes of the longest start that fits, and of one character at least.
std::size_t fittingBytes(std::string_view text, double maxWidth, const Measure& measure) {
    const auto start = utf8::prefix(text, longestLineBytes);
    if (measure(start) <= maxWidth) return start.size();

    // Halves the gap between a length that fits and one that is too wide, so 600 bytes take about
    // ten measurements. This relies on longer starts being no narrower.
    std::size_t fits = 0;
    for (std::size_t tooMany = start.size(); tooMany - fits > 1;) {
        const std::size_t middle = (fits + tooMany) / 2;
        (measure(utf8::prefix(text, middle)) <= maxWidth ? fits : tooMany) = middle;
    }
    while (utf8::prefix(text, fits).empty()) ++fits;
    // At least one character is taken even if it is too wide, or `wrap` would never advance.
    return utf8::prefix(text, fits).size();
}

void wrap(std::string_view paragraph, double maxWidth, const Measure& measure, std::vector<std::string_view>& lines) {
    while (maxWidth > 0 && !paragraph.empty()) {
        const std::size_t fits = fittingBytes(paragraph, maxWidth, measure);
        if (fits == paragraph.size()) break;
        // The search includes the byte just after the fitting part: with 7 bytes fitting in "aaa
        // bbb ccc", the blank at 7 ends the line.
        const std::size_t blank = paragraph.rfind(' ', fits);
        // A blank at the very start would make an empty line, so it does not count.
        const bool atBlank = blank != std::string_view::npos && blank > 0;
        lines.push_back(paragraph.substr(0, atBlank ? blank : fits));
        paragraph.remove_prefix(atBlank ? blank + 1 : fits);
    }
    // An empty paragraph still gives one empty line, so "a\n" yields "a" and "".
    lines.push_back(paragraph);
}

}  // namespace

std::vector<std::string_view> breakLines(std::string_view text, double maxWidth, const Measure& measure) {
    std::vector<std::string_view> lines;
    for (;;) {
        const std::size_t end = text.find('\n');
        auto paragraph = text.substr(0, end);
        if (paragraph.ends_with('\r')) paragraph.remove_suffix(1);
        wrap(paragraph, maxWidth, measure, lines);
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 1);
    }
}

}  // namespace vemora
