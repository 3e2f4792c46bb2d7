/*
 * Edits a text around a caret and an anchor, with the selection lying between them. Typing and
 * erasing both end in insert(), and moveCaret() keeps the caret off the inside of a letter.
 */
#include "engine/widgets/edit_buffer.h"

#include "engine/widgets/graphemes.h"

namespace vemora {

void EditBuffer::setText(std::u32string text) {
    text_ = std::move(text);
    moveCaret(text_.size(), false);
}

void EditBuffer::moveCaret(std::size_t position, bool extendSelection) {
    caret_ = std::min(position, text_.size());
    if (!graphemes::isBoundary(text_, caret_)) caret_ = graphemes::previous(text_, caret_);
    if (!extendSelection) anchor_ = caret_;
}

void EditBuffer::stepCaret(int direction, bool extendSelection) {
    if (hasSelection() && !extendSelection) return moveCaret(direction < 0 ? selectionStart() : selectionEnd(), false);
    moveCaret(direction < 0 ? graphemes::previous(text_, caret_) : graphemes::next(text_, caret_), extendSelection);
}

void EditBuffer::selectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

bool EditBuffer::insert(std::u32string_view characters, std::size_t maxLength) {
    const std::size_t start = selectionStart();
    text_.erase(start, selectionEnd() - start);
    // The inner minimum keeps the unsigned subtraction from wrapping when the text is already
    // longer than the limit.
    const std::size_t room = maxLength - std::min(maxLength, text_.size());
    const bool fits = characters.size() <= room;
    if (!fits)
        characters = characters.substr(
            0, graphemes::isBoundary(characters, room) ? room : graphemes::previous(characters, room));
    text_.insert(start, characters);
    // Marks typed one by one join the letter before them.
    const std::size_t end = start + characters.size();
    // After "e", an inserted U+0301 merges with it into one character, so the caret is set from
    // the joined length, here 1 and not 2.
    const std::size_t letter = graphemes::previous(text_, end);
    const auto joined = graphemes::composed(std::u32string_view(text_).substr(letter, end - letter));
    text_.replace(letter, end - letter, joined);
    moveCaret(letter + joined.size(), false);
    return fits;
}

void EditBuffer::erase(int direction) {
    // At the end of the text on that side nothing gets selected, and insert() then removes
    // nothing.
    if (!hasSelection()) stepCaret(direction, true);
    insert({}, 0);
}

}  // namespace vemora
