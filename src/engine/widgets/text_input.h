#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/group.h"
#include "engine/text.h"
#include "engine/widgets/edit_buffer.h"

namespace vemora {

enum class InputType { text, number, phone };

enum class EditPhase {
    began,      ///< It got the keyboard.
    editing,    ///< The player changed the text.
    submitted,  ///< The return key, in a single-line field. The field keeps the keyboard.
    ended,      ///< It lost the keyboard.
};

/// An editable text without a background, centred on its position. Tab moves on to the next one that is shown.
class TextInput : public Group {
public:
    struct Options {
        Size size;
        Vec2 at;
        Font font = Font::regular;
        double fontSize = 30;
        Color color;
        std::string hint;  ///< Drawn while the field is empty; never part of text().
        Color hintColor = colors::white.withAlpha(0.55);
        InputType inputType = InputType::text;  ///< `number` takes only digits; `phone` also "+", "-", "." and blanks.
        bool isSecure = false;
        bool isMultiline = false;
        std::function<void(EditPhase)> onEdit;
    };

    TextInput(Engine& engine, Options options);

    std::string text() const;
    /// Does not run `onEdit`.
    void setText(std::string_view text);

    bool isEditing() const;
    void beginEditing();
    void endEditing();

    void keyboardFocusChanged(bool hasFocus) override;
    bool handleKey(const KeyEvent& event) override;
    void handleText(const TextEvent& event) override;

private:
    /// A line as it is shown; `start` counts the characters shown, which in a secure field are its dots.
    struct Line {
        std::size_t start;
        std::u32string characters;
    };

    bool touched(const Touch& touch);
    /// What the field keeps of typed or pasted text: its composed form, on one line in a single-line field, without
    /// the characters that the input type refuses.
    std::u32string taken(std::string_view typed) const;
    /// What goes beyond the field's limit is left out, visibly.
    void insert(std::string_view typed);
    void showItIsFull();
    void erase(int direction);
    void copy() const;
    /// Takes the word in composition into the text while the field keeps the keyboard.
    void finishComposition();
    void commitComposition();
    void notify(EditPhase phase) const;

    // text_input_view.cpp
    void refresh();
    void breakIntoLines();
    void scrollToCaret(Vec2 caret);
    void mark(std::size_t from, std::size_t to, double height, Color color);
    double lineHeight() const;
    double widthOf(std::u32string_view characters) const;
    /// Positions below count the characters of the text with its composition, as the caret does.
    Vec2 pointOf(std::size_t position) const;
    std::size_t positionAt(Vec2 point) const;
    /// Between those positions and the characters shown: a secure field shows one dot for each letter with its marks.
    std::size_t shownAt(std::size_t position) const;
    std::size_t positionOfShown(std::size_t shown) const;
    Vec2 pointOfShown(std::size_t shown) const;

    Options options_;
    Group& page_;
    EditBuffer buffer_;
    std::u32string composition_;  ///< What the field would take of the word in composition, as it shows it.
    std::vector<Line> lines_;
    std::vector<std::size_t> dotStarts_;  ///< In a secure field, where each dot's letter starts, and the text's end.
};

}  // namespace vemora
