#include "engine/widgets/edit_buffer.h"

namespace vemora {

void EditBuffer::setText(std::u32string text) {
    text_ = std::move(text);
    moveCaret(text_.size(), false);
}

void EditBuffer::moveCaret(std::size_t position, bool extendSelection) {
    caret_ = std::min(position, text_.size());
    if (!extendSelection) anchor_ = caret_;
}

void EditBuffer::stepCaret(int direction, bool extendSelection) {
    if (hasSelection() && !extendSelection) return moveCaret(direction < 0 ? selectionStart() : selectionEnd(), false);
    if (direction > 0 || caret_ > 0) moveCaret(direction < 0 ? caret_ - 1 : caret_ + 1, extendSelection);
}

void EditBuffer::selectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

void EditBuffer::insert(std::u32string_view characters, std::size_t maxLength) {
    const std::size_t start = selectionStart();
    text_.erase(start, selectionEnd() - start);
    characters = characters.substr(0, maxLength - std::min(maxLength, text_.size()));
    text_.insert(start, characters);
    moveCaret(start + characters.size(), false);
}

void EditBuffer::erase(int direction) {
    if (!hasSelection()) stepCaret(direction, true);
    insert({}, 0);
}

}  // namespace vemora
