#pragma once

#include "screens/account/form_card.h"

namespace vemora::account {

/// Checks what was typed and sends the registration; the wait overlay hears the answer.
class RegisterForm : public FormCard {
public:
    RegisterForm(App& app, std::function<void()> onBack);

    /// Puts the back button in the screen's top left corner.
    void placeCorner();

private:
    void addPhone();
    void submit();

    Weak<Node> back_;
    Weak<kavo_textfield> account_;
    Weak<kavo_textfield> password_;
    Weak<kavo_textfield> repeated_;
    Weak<kavo_textfield> phone_;  // None in review mode.
};

}  // namespace vemora::account
