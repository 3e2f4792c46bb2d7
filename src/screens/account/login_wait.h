#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/screen.h"
#include "net/account.h"

namespace vemora::account {

/// Waits for the answer to a login or a registration. It has no time-out: a connection that cannot be made ends in
/// the app's own handler, which closes every overlay.
class LoginWait : public Screen {
public:
    using Screen::Screen;

    void create() override;
    void hide(Phase phase) override;

private:
    void loginAnswered(net::ResultCode result, const std::optional<net::UserRecord>& user);
    void registrationAnswered(net::ResultCode result, int count);
    void rememberNewAccount();
    void tell(std::string message);
    void messageClosed();

    Weak<Node> popup_;
    bool registered_ = false;  // Until the new account's login has been started.
};

}  // namespace vemora::account
