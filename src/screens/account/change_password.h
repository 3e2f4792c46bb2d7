#pragma once

#include "net/wire/codes.h"
#include "screens/account/form_overlay.h"

namespace vemora::account {

/// Replaces the account's password: the old one, and the new one twice.
class ChangePassword : public FormOverlay {
public:
    explicit ChangePassword(App& app);

    void create() override;

private:
    void submit();
    void answered(net::ResultCode result);

    Weak<kavo_textfield> old_;
    Weak<kavo_textfield> new_;
    Weak<kavo_textfield> repeated_;
};

}  // namespace vemora::account
