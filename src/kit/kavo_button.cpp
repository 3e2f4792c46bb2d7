/*
 * Draws a button as two stacked images, one at rest and one pressed, of which one is visible at a
 * time, with an optional label above them. Touches go through trackPress(), which takes the focus,
 * reports the look to show and tells when a release counts; kavo_button_group() applies the same
 * rule to a plain group. Code that changes the tint, the label or the pressed state must end in
 * inkLabel(), as the label's colour depends on all three. The add functions at the end preset the
 * options for common kinds.
 */
#include "kit/kavo_button.h"

#include <algorithm>
#include <array>

#include "app/app.h"
#include "engine/engine.h"
#include "engine/shape.h"
#include "engine/touch_size.h"

namespace vemora {
namespace {

constexpr std::array standardPlates{"btn", "btn_long", "btn_icon", "btn_big", "btn_long_on", "btn_long_off"};
constexpr double labelMargin = 10;

// The sheet is compared too, as another sheet may hold a picture of the same name.
bool isStandardPlate(App& app, const Picture& picture) {
    return picture && std::ranges::count(standardPlates, picture.name()) > 0 &&
           picture.sheet == app.assets.frame("button", "btn").sheet;
}

/// The touch rule of every button: it holds the touch that began on it, and looks pressed while that is inside it.
/// True when the touch has ended inside.
bool trackPress(Node& button, const Touch& touch, const std::function<void(bool)>& showPressed) {
    if (touch.phase == TouchPhase::began) button.takeFocus(touch);
    // A touch that the button does not hold never fires it; its end only resets the look.
    if (!button.hasFocus(touch)) {
        if (touch.isOver()) showPressed(false);
        return false;
    }
    const bool isInside = button.stageBounds().contains(touch.position);
    showPressed(isInside && !touch.isOver());
    return isInside && touch.phase == TouchPhase::ended;
}

}  // namespace

// Members are initialised in the order of their declaration, and pressed_ falls back to the
// picture of normal_, so normal_ has to stay declared first.
kavo_button::kavo_button(App& app, Options options)
    : Group(app.engine, options.at),
      onRelease(std::move(options.onRelease)),
      normal_(add<Image>({.picture = options.defaultSrc ? *options.defaultSrc : app.assets.frame("button", "btn"),
                          .size = options.size})),
      pressed_(add<Image>(
          {.picture = options.overSrc.value_or(normal_.picture()), .size = options.overSize.value_or(options.size)})),
      font_(options.font),
      fontSize_(options.fontSize) {
    isStandardPlate_ = isStandardPlate(app, normal_.picture());
    if (isStandardPlate_) {
        normal_.color = options.foregroundColor.value_or(app.theme.accentColor);
        // Here overAlpha is only a switch: its value is not used, and without it the pressed plate
        // keeps the colour it came with.
        if (options.overAlpha) pressed_.color = app.theme.accentHighlightColor;
    } else if (options.overAlpha) {
        pressed_.color = Color::gray(*options.overAlpha);
    }
    pressed_.setScale(options.overScale);
    pressed_.isVisible = false;

    if (const Size touch = touchSize(normal_.size()); touch != normal_.size()) addHitArea(*this, touch);

    if (!options.text.empty()) {
        Fonts& fonts = engine().platform().fonts;
        // For a label too wide for the plate, a fixed size replaces the one by length, and later
        // calls of setText() keep it too.
        if (fonts.lineWidth(font_, fontSizeFor(options.text), options.text) >= normal_.width()) {
            fontSize_ = smallFontSize - 7;
        }
        setText(std::move(options.text));
    }
    onTouch = [this](const Touch& touch) { return touched(touch); };
}

// Adds a new Text each time, so a pointer from label() does not outlast this call. The margin is
// 10 or a tenth of the plate, whichever is less: a width of 180 leaves 160, one of 92 leaves 73.6.
void kavo_button::setText(std::string text) {
    vemora::remove(label_);
    const double size = fontSizeFor(text);
    label_ = add<Text>({.text = std::move(text),
                        .font = font_,
                        .size = size,
                        .align = Align::center,
                        .fitWidth = normal_.width() - 2 * std::min(labelMargin, normal_.width() / 10)});
    inkLabel();
}

void kavo_button::setForegroundColor(Color color) {
    normal_.color = color;
    inkLabel();
}

void kavo_button::setLabelColor(Color color) {
    labelColor_ = color;
    inkLabel();
}

void kavo_button::inkLabel() {
    if (!label_) return;
    // The label must read on the image that is showing, so the visibility has to be set before
    // this runs.
    const Image& plate = pressed_.isVisible ? pressed_ : normal_;
    label_->color = isStandardPlate_ ? inkOn(plate.color, labelColor_) : labelColor_;
}

std::string kavo_button::text() const {
    return label_ ? label_->text() : std::string();
}

void kavo_button::setPicture(const Picture& picture) {
    normal_.setPicture(picture);
    pressed_.setPicture(picture);
}

bool kavo_button::touched(const Touch& touch) {
    if (trackPress(*this, touch, [this](bool isPressed) { showPressed(isPressed); })) {
        // A copy, since the handler may give the button another one.
        if (const auto handler = onRelease) handler();
    }
    // Nothing here may use the button again after the handler, which may have removed it.
    return true;
}

void kavo_button::showPressed(bool isPressed) {
    pressed_.isVisible = isPressed;
    normal_.isVisible = !isPressed;
    inkLabel();
}

// Lengths are bytes, not letters. In UTF-8 "Đồng ý" has 6 characters but 10 bytes, so it falls in
// the middle step and gets smallFontSize - 5.
double kavo_button::fontSizeFor(const std::string& text) const {
    if (fontSize_) return *fontSize_;
    if (text.size() >= 14) return smallFontSize - 10;
    return text.size() >= 9 ? smallFontSize - 5 : smallFontSize;
}

kavo_button& addButton(Group& parent, App& app, std::string text, Vec2 at, std::function<void()> onRelease) {
    return parent.add<kavo_button>(app, {.text = std::move(text), .at = at, .onRelease = std::move(onRelease)});
}

kavo_button& addMainButton(Group& parent, App& app, std::string text, Vec2 at, std::function<void()> onRelease) {
    auto& button = addButton(parent, app, std::move(text), at, std::move(onRelease));
    button.setForegroundColor(app.theme.warningColor);
    return button;
}

kavo_button& addIconButton(Group& parent, App& app, std::string glyph, Vec2 at, std::function<void()> onRelease) {
    return parent.add<kavo_button>(app, {.defaultSrc = app.assets.frame("button", "btn_icon"),
                                         .size = kavo_button::iconSize,
                                         .text = std::move(glyph),
                                         .font = Font::icons,
                                         .fontSize = largeFontSize + 5,
                                         .at = at,
                                         .onRelease = std::move(onRelease)});
}

kavo_button& addImageButton(Group& parent, App& app, Picture picture, Size size, Vec2 at,
                            std::function<void()> onRelease) {
    return parent.add<kavo_button>(
        app, {.defaultSrc = std::move(picture), .size = size, .at = at, .onRelease = std::move(onRelease)});
}

void kavo_button_group(Group& group, std::function<void()> onRelease, double overAlpha) {
    const auto showPressed = [&group, overAlpha](bool isPressed) {
        for (Node* child : group.children()) {
            // Only direct children that are visuals are tinted, and a release sets them to
            // gray(1), whatever colour they had before.
            if (auto* visual = dynamic_cast<Visual*>(child)) visual->color = Color::gray(isPressed ? overAlpha : 1);
        }
    };
    group.onTouch = [&group, showPressed, onRelease = std::move(onRelease)](const Touch& touch) {
        if (trackPress(group, touch, showPressed) && onRelease) onRelease();
        return true;
    };
}

}  // namespace vemora
