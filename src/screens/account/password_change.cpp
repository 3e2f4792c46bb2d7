#include "screens/account/password_change.h"

#include <algorithm>
#include <cctype>

#include "app/app.h"
#include "app/remember_info.h"
#include "net/account.h"
#include "net/velt_client.h"
#include "platform/secrets.h"

namespace vemora::account {
namespace {

/// The remembered name is as the player typed it, and the server ignores letter case.
bool isSameName(std::string_view left, std::string_view right) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(left, right, {}, lower, lower);
}

}  // namespace

void PasswordChange::request(const std::string& oldPassword, const std::string& newPassword) {
    awaited_ = app_.client.addRequestListener(net::onChangePasswordDone, [this, newPassword](net::ResultCode result) {
        if (result == net::ResultCode::SUCCESS) keep(newPassword);
        answered.emit(result);
        awaited_ = {};
    });
    app_.client.changePassword(oldPassword, newPassword);
}

void PasswordChange::keep(const std::string& password) {
    app_.client.replaceStoredPassword(password);
    if (isSameName(app_.rememberInfo.username, app_.player.userName)) app_.secrets.set(secretNames::password, password);
}

}  // namespace vemora::account
