// How a TextInput lays out and shows its text, selection and caret.
#include <algorithm>
#include <cmath>

#include "base/utf8.h"
#include "engine/engine.h"
#include "engine/line_breaks.h"
#include "engine/shape.h"
#include "engine/widgets/graphemes.h"
#include "engine/widgets/text_input.h"

namespace vemora {
namespace {

constexpr double inset = 4;
constexpr double caretWidth = 2;
constexpr double blinkTime = 530;
constexpr Color selectionColor{1, 0.78, 0.3, 0.45};

}  // namespace

double TextInput::lineHeight() const {
    return engine().platform().fonts.lineHeight(options_.font, options_.fontSize);
}

double TextInput::widthOf(std::u32string_view characters) const {
    return engine().platform().fonts.lineWidth(options_.font, options_.fontSize, utf8::encode(characters));
}

void TextInput::breakIntoLines() {
    auto shown = buffer_.text();
    shown.insert(buffer_.caret(), composition_);
    if (options_.isSecure) {
        dotStarts_ = graphemes::boundaries(shown);
        shown.assign(dotStarts_.size() - 1, U'•');
    }

    const std::string bytes = utf8::encode(shown);
    const double width = options_.isMultiline ? options_.size.width - 2 * inset : 0;
    const auto measure = [this](std::string_view line) { return widthOf(utf8::decode(line)); };
    lines_.clear();
    for (const auto line : breakLines(bytes, width, measure)) {
        lines_.push_back({utf8::decode({bytes.data(), line.data()}).size(), utf8::decode(line)});
    }
}

std::size_t TextInput::shownAt(std::size_t position) const {
    if (!options_.isSecure) return position;
    return static_cast<std::size_t>(std::ranges::upper_bound(dotStarts_, position) - dotStarts_.begin()) - 1;
}

std::size_t TextInput::positionOfShown(std::size_t shown) const {
    return options_.isSecure ? dotStarts_[std::min(shown, dotStarts_.size() - 1)] : shown;
}

Vec2 TextInput::pointOf(std::size_t position) const {
    return pointOfShown(shownAt(position));
}

Vec2 TextInput::pointOfShown(std::size_t position) const {
    std::size_t row = lines_.size() - 1;
    while (lines_[row].start > position) --row;
    const Line& line = lines_[row];
    return {widthOf(line.characters.substr(0, position - line.start)), static_cast<double>(row) * lineHeight()};
}

std::size_t TextInput::positionAt(Vec2 point) const {
    const double row = std::clamp(point.y / lineHeight(), 0.0, static_cast<double>(lines_.size() - 1));
    const Line& line = lines_[static_cast<std::size_t>(row)];
    const auto middleOf = [&](std::size_t column) {
        return (widthOf(line.characters.substr(0, column)) + widthOf(line.characters.substr(0, column + 1))) / 2;
    };
    std::size_t column = 0;
    for (std::size_t end = line.characters.size(); column < end;) {
        const std::size_t half = (column + end) / 2;
        if (middleOf(half) < point.x) {
            column = half + 1;
        } else {
            end = half;
        }
    }
    return positionOfShown(line.start + column);
}

void TextInput::scrollToCaret(Vec2 caret) {
    const Box window{clip->left + inset, clip->top + inset, clip->right - inset, clip->bottom - inset};
    // As little as brings the caret into view, and never so far that room is left unused at the end.
    const auto follow = [](double now, double first, double last, double caret, double end) {
        return std::min(std::max({std::min(now, last - caret), first - caret, last - end}), first);
    };
    const Vec2 end = pointOf(std::u32string::npos);
    if (options_.isMultiline) {
        page_.setPosition({window.left, follow(page_.y, window.top, window.bottom - lineHeight(), caret.y, end.y)});
    } else {
        page_.setPosition({follow(page_.x, window.left, window.right, caret.x, end.x), -lineHeight() / 2});
    }
}

void TextInput::mark(std::size_t from, std::size_t to, double height, Color color) {
    from = shownAt(from);
    to = shownAt(to);
    for (const Line& line : lines_) {
        const std::size_t first = std::max(from, line.start);
        const std::size_t last = std::min(to, line.start + line.characters.size());
        if (first >= last) continue;
        page_.add<Rect>({.size = {widthOf(line.characters.substr(first - line.start, last - first)), height},
                         .at = pointOfShown(first) + Vec2(0, lineHeight()),
                         .anchor = anchors::bottomLeft,
                         .color = color});
    }
}

void TextInput::refresh() {
    breakIntoLines();
    page_.clear();
    const std::size_t caretPosition = buffer_.caret() + composition_.size();
    if (composition_.empty()) mark(buffer_.selectionStart(), buffer_.selectionEnd(), lineHeight(), selectionColor);
    mark(buffer_.caret(), caretPosition, caretWidth, options_.color);

    Text::Options label{
        .font = options_.font, .size = options_.fontSize, .anchor = anchors::topLeft, .color = options_.color};
    if (buffer_.text().empty() && composition_.empty()) {
        label.text = options_.hint;
        label.color = options_.hintColor;
        (options_.isMultiline ? label.width : label.fitWidth) = options_.size.width - 2 * inset;
    } else {
        for (const Line& line : lines_)
            label.text += (&line == lines_.data() ? "" : "\n") + utf8::encode(line.characters);
    }
    auto& text = page_.add<Text>(std::move(label));
    if (!options_.isMultiline) text.y = (lineHeight() - text.height()) / 2;

    if (!isEditing()) return scrollToCaret({});
    auto& caret = page_.add<Rect>({.size = {caretWidth, lineHeight()},
                                   .at = pointOf(caretPosition),
                                   .anchor = anchors::top,
                                   .color = options_.color});
    caret.every(blinkTime, [&caret](Timer&) { caret.isVisible = !caret.isVisible; });
    scrollToCaret(caret.position());
}

}  // namespace vemora
