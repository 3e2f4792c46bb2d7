/*
 * Answers plain HTTP calls, most of them about accounts. The constructor draws one token and binds
 * the paths; the initialize call hands that token out, and registration and the forgotten password
 * demand it back before they read anything else. Registration ends in `Accounts::add`, while the
 * other handlers change no account.
 */
#include "server/account/web_api.h"

#include <algorithm>
#include <cmath>

#include "net/wire/http_paths.h"
#include "server/account/credentials.h"
#include "server/core/server.h"

namespace vemora::server {
namespace {

using net::HttpURL;

// Named both as the latest and as the only supported version, so the two cannot drift apart.
constexpr const char* currentVersion = "1.2.0";

WebReply geolocation(const WebCall&) {
    return WebReply::json(Value::object({{"country", "VN"}, {"ip", "127.0.0.1"}, {"loc", "21.0285,105.8542"}}));
}

/// A head and shoulders in ivory on blue, at any address that ends in "/picture".
WebReply profilePicture(const WebCall& call) {
    // The handler is bound to "/", so it has to turn other paths away itself.
    if (!call.path.ends_with("/picture")) return WebReply::notFound();
    constexpr int side = 150;
    return WebReply::png(side, side, [](double x, double y) {
        // The distance to the nearer of two circles, head and shoulders, as a fraction of the
        // side; it is negative inside the figure.
        const double outside = std::min(std::hypot(x - 0.5, y - 0.4) - 0.19, std::hypot(x - 0.5, y - 1.0) - 0.37);
        // Scaled to pixels, the distance blends the edge over one pixel: half a pixel inside gives
        // 1, on the edge 0.5, half a pixel outside 0.
        const double figure = std::clamp(0.5 - outside * side, 0.0, 1.0);
        return Color{std::lerp(0.25 - 0.15 * y, 1.0, figure), std::lerp(0.55 - 0.25 * y, 0.96, figure),
                     std::lerp(0.85 - 0.25 * y, 0.87, figure)};
    });
}

}  // namespace

WebApi::WebApi(Server& server) : Module(server), token_(randomToken()) {
    // Any key and secret will do: there is nothing here for them to protect.
    route(apiPath(HttpURL::API_INITIALIZE),
          [this](const WebCall&) { return WebReply::api(ResultCode::SUCCESS, token_); });
    route(apiPath(HttpURL::REGISTER), &WebApi::registerAccount);
    route(apiPath(HttpURL::FORGOT_PASSWORD), &WebApi::forgotPassword);
    route(apiPath(HttpURL::VERSION_CONFIGURE), &WebApi::versionConfiguration);
    route("/geo", geolocation);
    route("/", profilePicture);
}

WebReply WebApi::registerAccount(const WebCall& call) {
    if (!isAuthorised(call)) return WebReply::api(ResultCode::AUTH_ERROR);
    const std::string username = call.text("username"), password = call.text("password");
    // Name and password are judged before the device limit, so their errors are reported first.
    const ResultCode verdict = checkNewCredentials(server_.accounts, username, password);
    if (verdict != ResultCode::SUCCESS) return WebReply::api(verdict);

    const std::string device = digestOf(call.text("device_uuid"));
    const auto earlier = std::ranges::count(server_.accounts.all(), device, &Account::registeredOn);
    // With four earlier accounts the fifth is still made, and the reply carries 5; the next
    // attempt is refused.
    if (earlier >= accountsPerDevice) return WebReply::api(ResultCode::INVALID_MAX_USER_PER_DEVICE);

    // `add` assigns the id, and the fields left out keep their defaults, such as the opening
    // balances. The initializers must follow the order of declaration in Account.
    server_.accounts.add({.username = username,
                          .displayName = username,
                          .mobile = normalMobile(call.text("mobile")),
                          .passwordHash = hashPassword(password, server_.options.hashCost),
                          .registeredOn = device});
    return WebReply::api(ResultCode::SUCCESS, earlier + 1);
}

// No text message can be sent from here, so the password stays as it is.
WebReply WebApi::forgotPassword(const WebCall& call) {
    if (!isAuthorised(call)) return WebReply::api(ResultCode::AUTH_ERROR);
    const Account* account = server_.accounts.findByName(call.text("username"));
    // An account that only has a quick or social login has no password to recover and is answered
    // like an unknown name.
    if (!account || account->passwordHash.empty()) return WebReply::api(ResultCode::INVALID_USER);
    // Checked before the comparison, since text that is no number also normalises to empty and
    // would equal a missing number.
    if (account->mobile.empty()) return WebReply::api(ResultCode::NO_MOBILE_NUMBER);
    const bool matches = account->mobile == normalMobile(call.text("mobile"));
    return WebReply::api(matches ? ResultCode::SUCCESS : ResultCode::MOBILE_NOT_EQUAL);
}

WebReply WebApi::versionConfiguration(const WebCall& call) {
    const std::string homePage = server_.options.webAddress + "/pages/welcome";
    const Value download = Value::object({
        {"provider_code", call.text("providerCode")},
        {"link", homePage},
        {"fanpage", homePage},
        {"latest_version", currentVersion},
        {"current_versions", Value::array()},  // A version listed here would run in review mode.
    });
    const Value configuration = Value::object({
        {"supported_versions", Value::array({currentVersion})},
        {"download_urls", Value::array({download})},
        {"hotline", Value::array({"1900 0000"})},
    });
    // The configuration is sent as dumped text inside the reply, not as a nested object.
    return WebReply::api(ResultCode::SUCCESS, configuration.dump());
}

}  // namespace vemora::server
