#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/group.h"
#include "engine/image.h"
#include "engine/text.h"
#include "kit/glyphs.h"

namespace vemora {

class App;

/// An image with an optional label, centred on its position. The standard plates take the theme's colours, and the
/// label on one reads on its tint (`inkOn`), pressed or not.
class kavo_button : public Group {
public:
    static constexpr Size standardSize{180, 80};
    static constexpr Size iconSize{92, 92};

    struct Options {
        std::optional<Picture> defaultSrc;  ///< The standard plate "btn" when left out.
        std::optional<Picture> overSrc;     ///< While pressed; `defaultSrc` when left out.
        Size size = standardSize;
        std::string text;
        Font font = Font::medium;
        std::optional<double> fontSize;  ///< By the label's length when left out.
        Vec2 at;
        std::optional<Color> foregroundColor;   ///< Of a standard plate, in place of the accent colour.
        std::optional<double> overAlpha = 0.7;  ///< The grey that tints a pressed image.
        double overScale = 1;
        std::optional<Size> overSize;
        std::function<void()> onRelease;
    };

    kavo_button(App& app, Options options);

    /// Runs when a touch that began on the button ends inside it. It may remove the button.
    std::function<void()> onRelease;

    void setText(std::string text);
    std::string text() const;
    /// Null without a label.
    Text* label() const { return label_.get(); }
    Image& image() const { return normal_; }

    /// Another image, both at rest and pressed.
    void setPicture(const Picture& picture);
    void setForegroundColor(Color color);
    /// Of the label: on a standard plate, where it reads on the plate's tint.
    void setLabelColor(Color color);
    bool isPressed() const { return pressed_.isVisible; }

private:
    bool touched(const Touch& touch);
    void showPressed(bool isPressed);
    double fontSizeFor(const std::string& text) const;
    void inkLabel();

    Image& normal_;
    Image& pressed_;
    Weak<Text> label_;
    Font font_;
    std::optional<double> fontSize_;
    bool isStandardPlate_ = false;
    Color labelColor_ = colors::white;
};

/// The standard plate with a label.
kavo_button& addButton(Group& parent, App& app, std::string text, Vec2 at, std::function<void()> onRelease);
/// As addButton, in the warning colour of a form's main action.
kavo_button& addMainButton(Group& parent, App& app, std::string text, Vec2 at, std::function<void()> onRelease);
/// The square plate with one of `glyphs`.
kavo_button& addIconButton(Group& parent, App& app, std::string glyph, Vec2 at, std::function<void()> onRelease);
/// A picture without a label.
kavo_button& addImageButton(Group& parent, App& app, Picture picture, Size size, Vec2 at,
                            std::function<void()> onRelease);

/// Makes a button of an existing group: its children turn grey while it is pressed.
void kavo_button_group(Group& group, std::function<void()> onRelease, double overAlpha = 0.8);

}  // namespace vemora
