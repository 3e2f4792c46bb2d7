#pragma once

#include <string>

#include "base/scope.h"
#include "base/signal.h"
#include "net/wire/codes.h"

namespace vemora {
class App;
}

namespace vemora::account {

/// Asks the server for a new password and, once it is accepted, puts it wherever the old one is kept for logging in
/// again. It belongs to the app, because the player may close the overlay before the answer comes.
class PasswordChange {
public:
    explicit PasswordChange(App& app) : app_(app) {}

    void request(const std::string& oldPassword, const std::string& newPassword);

    Signal<net::ResultCode> answered;

private:
    void keep(const std::string& password);

    App& app_;
    Subscription awaited_;
};

}  // namespace vemora::account
