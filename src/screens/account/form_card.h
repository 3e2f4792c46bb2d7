#pragma once

#include <functional>
#include <string>

#include "app/app.h"
#include "screens/account/fields.h"

namespace vemora::account {

/// What the login form and the register form share: a lacquered card right of the screen's centre, with a heading
/// and fields. The form lies at the stage's origin; `card_` has its origin at the card's centre.
class FormCard : public Group {
public:
    Fields fields;

protected:
    static constexpr double contentWidth = 440;
    static constexpr Color gold = Color::rgb(255, 214, 130);

    FormCard(App& app, std::string heading);

    kavo_textfield& addField(std::string hint, double y, kavo_textfield::Options options = {});
    void addPictureButton(std::string_view frame, Vec2 at, std::function<void()> onRelease);
    /// Says why nothing was sent.
    void refuse(std::string text);

    App& app_;
    Group& card_;
};

}  // namespace vemora::account
