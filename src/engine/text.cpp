/*
 * Breaks a text into measured lines whenever its content or font size changes, and draws them from
 * the stored result. The node's size comes from this layout, so drawing only has to place the
 * lines.
 */
#include "engine/text.h"

#include "base/utf8.h"
#include "engine/engine.h"
#include "engine/line_breaks.h"
#include "engine/painter.h"

namespace vemora {

Text::Text(Engine& engine, Options options)
    : Visual(engine, {}, options.at, options.anchor, options.color, options.alpha),
      text_(utf8::repair(options.text)),
      font_(options.font),
      fontSize_(options.size),
      wrapWidth_(options.width),
      align_(options.align),
      fitWidth_(options.fitWidth) {
    layOut();
}

void Text::setText(std::string text) {
    // The same text costs no new layout. The comparison is with the repaired text that is stored.
    if (text == text_) return;
    text_ = utf8::repair(text);
    layOut();
}

void Text::setFontSize(double size) {
    fontSize_ = size;
    layOut();
}

void Text::layOut() {
    Fonts& fonts = engine().platform().fonts;
    const auto measure = [&](std::string_view line) { return fonts.lineWidth(font_, fontSize_, line); };

    lines_.clear();
    double widest = 0;
    for (const auto line : breakLines(text_, wrapWidth_, measure)) {
        lines_.push_back({std::string(line), measure(line)});
        widest = std::max(widest, lines_.back().width);
    }

    // Lines are broken at the full font size and then shrunk together: a widest line of 400 with a
    // fitWidth of 300 gives 0.75, so size 32 is shown at 24.
    const double shrink = fitWidth_ > 0 && widest > fitWidth_ ? fitWidth_ / widest : 1;
    for (auto& line : lines_) line.width *= shrink;
    shownSize_ = fontSize_ * shrink;
    size_ = {wrapWidth_ > 0 ? wrapWidth_ : widest * shrink,
             fonts.lineHeight(font_, shownSize_) * static_cast<double>(lines_.size())};
}

void Text::draw(Painter& painter) const {
    const Box box = localBounds();
    const double lineHeight = box.height() / static_cast<double>(lines_.size());
    const double share = align_ == Align::left ? 0 : align_ == Align::center ? 0.5 : 1;
    double top = box.top;
    for (const auto& line : lines_) {
        // The share divides the room left over: a centred line of 200 in a box of 300 starts 50
        // in.
        const Vec2 topLeft(box.left + (box.width() - line.width) * share, top);
        if (!line.text.empty() && !painter.isOutsideClip(Box::at(topLeft, {line.width, lineHeight}))) {
            painter.textLine(line.text, font_, shownSize_, topLeft, color);
        }
        // Empty and clipped lines also move the position on, so those after them stay in place.
        top += lineHeight;
    }
}

}  // namespace vemora
