#include "engine/widgets/page_limits.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

namespace vemora::page_limits {
namespace {

constexpr std::size_t maxPageBytes = 512 * 1024;
constexpr int maxNesting = 120;
/// The layout library's time doubles with each table inside a table, whether the markup or a style sheet makes it.
constexpr int maxTableNesting = 8;
/// The library tries every style rule on every element; beyond this many tries the frame would wait for seconds.
constexpr std::int64_t maxRuleTries = 4'000'000;
/// Each float is placed against those placed before it.
constexpr int maxFloats = 1000;
/// The layout library makes room for every column that a cell claims to span.
constexpr std::int64_t maxColumnSpan = 1000;
/// A selector within a selector, as in ":not(:not(a))", costs the library memory and stack by the square of the depth.
constexpr int maxBracketNesting = 32;

bool nestsBracketsTooDeeply(std::string_view css) {
    int depth = 0;
    for (const char letter : css) {
        depth = std::max(depth + (letter == '(') - (letter == ')'), 0);
        if (depth > maxBracketNesting) return true;
    }
    return false;
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

/// Looks into the page's style elements only, since brackets in its text mean nothing.
bool stylesNestTooDeeply(std::string_view html) {
    const std::string lower = lowerCase(html);
    for (auto start = lower.find("<style"); start != std::string::npos; start = lower.find("<style", start + 1)) {
        if (nestsBracketsTooDeeply(html.substr(start, lower.find("</style", start) - start))) return true;
    }
    return false;
}

/// Roughly: a number after the name of the attribute and a "=" is taken for its value.
bool spansTooManyColumns(std::string_view html) {
    const std::string lower = lowerCase(html);
    constexpr std::string_view name = "colspan";
    for (auto at = lower.find(name); at != std::string::npos; at = lower.find(name, at + 1)) {
        std::string_view value = std::string_view(lower).substr(at + name.size());
        value.remove_prefix(std::min(value.find_first_not_of(" \t\r\n=\"'"), value.size()));
        std::int64_t span = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), span);
        if (error == std::errc::result_out_of_range || span > maxColumnSpan) return true;
    }
    return false;
}

}  // namespace

// The layout library recurses once for each level of nesting.
bool isManageable(std::string_view html) {
    constexpr std::array<std::string_view, 14> closeThemselves{"br", "hr", "img", "input", "link", "meta", "col",
                                                               "p",  "li", "dt",  "dd",    "tr",   "td",   "th"};
    if (html.size() > maxPageBytes || spansTooManyColumns(html)) return false;

    // Inside a drawing or a formula, HTML's rules for closing do not hold, and those elements may nest too.
    const auto isForeign = [](std::string_view name) { return name == "svg" || name == "math"; };
    std::vector<std::string_view> open;
    int openForeign = 0;
    for (auto at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
        const bool isClosing = html.substr(at).starts_with("</");
        auto name = html.substr(at + 1 + isClosing, 32);
        name = name.substr(0, name.find_first_of(" \t\r\n/>"));
        const bool closesItself = openForeign == 0 && std::ranges::find(closeThemselves, name) != closeThemselves.end();
        if (name.empty() || name.front() == '!' || closesItself) continue;
        if (!isClosing) {
            open.push_back(name);
            openForeign += isForeign(name);
        } else if (const auto match = std::find(open.rbegin(), open.rend(), name); match != open.rend()) {
            openForeign -= isForeign(*match);
            open.erase(std::next(match).base());
        }
        if (open.size() > maxNesting) return false;
    }
    return true;
}

bool costsTooMuchToStyle(std::string_view html, const std::vector<std::string_view>& sheets) {
    // Elements and rules are counted roughly, by their brackets.
    std::int64_t rules = std::ranges::count(html, '{');
    bool isTooDeep = stylesNestTooDeeply(html);
    for (const std::string_view sheet : sheets) {
        rules += std::ranges::count(sheet, '{');
        isTooDeep = isTooDeep || nestsBracketsTooDeeply(sheet);
    }
    return isTooDeep || std::ranges::count(html, '<') * rules > maxRuleTries;
}

/// Walks the elements, the tables that the library adds around lone cells included, without recursing.
bool costsTooMuchToLayOut(const litehtml::element::ptr& root) {
    int floats = 0;
    std::vector<std::pair<litehtml::element::ptr, int>> waiting{{root, 0}};
    while (!waiting.empty()) {
        auto [element, tables] = std::move(waiting.back());
        waiting.pop_back();
        const auto display = element->get_display();
        if (display == litehtml::display_table || display == litehtml::display_inline_table) ++tables;
        floats += element->get_float() != litehtml::float_none;
        if (tables > maxTableNesting || floats > maxFloats) return true;
        for (std::size_t i = 0; i < element->get_children_count(); ++i) {
            waiting.emplace_back(element->get_child(static_cast<int>(i)), tables);
        }
    }
    return false;
}

}  // namespace vemora::page_limits
