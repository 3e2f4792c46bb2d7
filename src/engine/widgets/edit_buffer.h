#pragma once

#include <string>
#include <string_view>

namespace vemora {

/// A text with a caret and a selection. Positions count characters; the caret stands only between whole letters with
/// their marks, and steps over them whole.
class EditBuffer {
public:
    const std::u32string& text() const { return text_; }
    std::size_t caret() const { return caret_; }
    std::size_t selectionStart() const { return std::min(caret_, anchor_); }
    std::size_t selectionEnd() const { return std::max(caret_, anchor_); }
    bool hasSelection() const { return caret_ != anchor_; }
    std::u32string selection() const { return text_.substr(selectionStart(), selectionEnd() - selectionStart()); }

    /// The caret goes to the end.
    void setText(std::u32string text);
    void moveCaret(std::size_t position, bool extendSelection);
    /// Without `extendSelection`, a selection just collapses to that side.
    void stepCaret(int direction, bool extendSelection);
    void selectAll();

    /// Replaces the selection. What would make the text longer than `maxLength` is left out, and then it is false.
    bool insert(std::u32string_view characters, std::size_t maxLength);
    /// Removes the selection, or else the letter with its marks on that side of the caret.
    void erase(int direction);

private:
    std::u32string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
};

}  // namespace vemora
