#pragma once

#include <string>

#include "net/wire/codes.h"

namespace vemora {
class App;
}

/// What the player is told about each result of an account request.
namespace vemora::account {

std::string loginRefusalText(const App& app, net::ResultCode result);
/// `count` is the number of accounts registered from this device, the new one included.
std::string registrationText(const App& app, net::ResultCode result, int count);
std::string forgotPasswordText(const App& app, net::ResultCode result);
std::string changePasswordText(const App& app, net::ResultCode result);

}  // namespace vemora::account
