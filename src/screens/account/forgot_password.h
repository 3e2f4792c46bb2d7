#pragma once

#include "screens/account/form_overlay.h"

namespace vemora::account {

/// Asks for a new password by the account's name and its phone number.
class ForgotPassword : public FormOverlay {
public:
    explicit ForgotPassword(App& app);

    void create() override;

private:
    void submit();

    Weak<kavo_textfield> account_;
    Weak<kavo_textfield> phone_;
};

}  // namespace vemora::account
