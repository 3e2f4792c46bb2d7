#pragma once

#include "screens/account/form_card.h"

namespace vemora::account {

/// Checks what was typed and sends the registration; the wait overlay hears the answer.
class RegisterForm : public FormCard {
public:
    RegisterForm(App& app, std::function<void()> onBack);

private:
    void addPhone();
    void submit();

    Weak<kavo_textfield> account_;
    Weak<kavo_textfield> password_;
    Weak<kavo_textfield> repeated_;
    Weak<kavo_textfield> phone_;  // None in review mode.
};

}  // namespace vemora::account
