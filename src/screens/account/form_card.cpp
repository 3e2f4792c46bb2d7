/*
 * Builds the card with its heading and gives derived forms helpers for fields, picture buttons and
 * refusals. Fields and buttons are placed relative to the card's centre, and each new field joins
 * the return key chain of fields.
 */
#include "screens/account/form_card.h"

#include "kit/kavo_button.h"
#include "kit/kavo_popup.h"
#include "kit/labels.h"

namespace vemora::account {
namespace {

constexpr Vec2 cardCentre{CX + 305, CY + 42};
constexpr double headingY = -265;
constexpr double fieldHeight = 63;
constexpr Color ivory = Color::rgb(255, 246, 220);

}  // namespace

FormCard::FormCard(App& app, std::string heading) : Group(app.engine), app_(app), card_(add<Group>(cardCentre)) {
    card_.add<Image>({.picture = app.assets.image("/update/Login_Card.png")});
    addShadowedText(
        card_, {.text = std::move(heading), .font = fontStyleBold, .size = 34, .at = {0, headingY}, .color = ivory});
}

kavo_textfield& FormCard::addField(std::string hint, double y, kavo_textfield::Options options) {
    // Size, position and hint passed in options are overwritten; the other options are kept.
    options.size = {contentWidth, fieldHeight};
    options.at = {0, y};
    options.hintText = std::move(hint);
    return fields.add(card_.add<kavo_textfield>(app_, std::move(options)));
}

void FormCard::addPictureButton(std::string_view frame, Vec2 at, std::function<void()> onRelease) {
    const Picture picture = app_.assets.frame("button", frame);
    addImageButton(card_, app_, picture, picture.size(), at, std::move(onRelease));
}

void FormCard::refuse(std::string text) {
    fields.cover();
    // Added to the form and not to card_, so the popup is not shifted by the card's offset. The
    // fields stay covered until it is closed.
    add<kavo_popup>(app_, {.text = std::move(text), .popupType = kavo_popup::Card::small, .callback = [this] {
                               fields.uncover();
                           }});
}

}  // namespace vemora::account
