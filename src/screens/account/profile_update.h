#pragma once

#include "screens/account/form_overlay.h"

namespace vemora::account {

/// Sends the display name, phone number, ID-card number and gender. It changes nothing of the player itself.
class ProfileUpdate : public FormOverlay {
public:
    explicit ProfileUpdate(App& app);

    void create() override;

private:
    void addGenderChoice();
    void submit();

    Weak<kavo_textfield> name_;
    Weak<kavo_textfield> mobile_;
    Weak<kavo_textfield> passport_;
    std::optional<int> gender_;
};

}  // namespace vemora::account
