#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/group.h"
#include "engine/picture.h"
#include "engine/shape.h"
#include "engine/widgets/text_input.h"

namespace vemora {

class App;

/// A text input on a frame, centred on its position. It never validates what is typed.
class kavo_textfield : public Group {
public:
    struct Options {
        std::optional<Picture> defaultSrc;  ///< The frame "textfield_login" when left out.
        Size size{276, 63};
        Vec2 at;
        std::string text;
        std::string hintText;  ///< Drawn while the field is empty; never part of text().
        Color hintColor;
        Color textColor;
        double textSize = 30;
        InputType inputType = InputType::text;
        bool isSecure = false;
        bool isMultiline = false;
        bool hasClearButton = true;
        /// Runs when the field loses the keyboard; in a field without a hint, on the return key too.
        std::function<void()> callbackended;
    };

    kavo_textfield(App& app, Options options);

    /// Runs on the return key of a single line, when the field has given the keyboard up.
    std::function<void()> onReturn;

    std::string text() const { return input_->text(); }
    void setText(std::string_view text);

    /// These hide and show what is typed; the frame and the clear button stay.
    void hide() { input_->isVisible = false; }
    void show() { input_->isVisible = true; }

    /// Under a popup or a wait, which are drawn over it, a covered field keeps its text in view, but gives the
    /// keyboard up, takes no touch and shows no clear button until it is uncovered.
    void setCovered(bool isCovered);
    bool isCovered() const { return cover_->isHitTestable; }

    TextInput& input() const { return *input_; }

private:
    void addClearButton(App& app, const Box& frame);
    void edited(EditPhase phase);
    void updateClearButton();

    std::function<void()> callbackended_;
    Weak<TextInput> input_;
    Weak<Group> clear_;
    Weak<Rect> cover_;
};

}  // namespace vemora
