/*
 * Links the player's account to a name and password or to Facebook, and shows the outcome in a
 * popup. The Facebook way is a chain of steps: confirmation, login, a request for the user's id,
 * then the link request with that id and the token. Both ways record their request in the same
 * link_, which is consulted before either starts and settled by either answer. An answer then
 * updates the player's flag before the owner is told.
 */
#include "screens/rewards/account_links.h"

#include <fmt/format.h>

#include "net/account.h"
#include "net/velt_client.h"
#include "platform/social_network.h"
#include "screens/rewards/link_panel.h"

namespace vemora::rewards {
namespace {

using net::ResultCode;
using enum net::VeltResponseResultCode;

// A code without a text of its own gives nullopt, which answered() passes on to the popup.
std::optional<std::string> accountLinkText(ResultCode result) {
    switch (result) {
        case SUCCESS:
            return fmt::format("Kết nối tài khoản thành công. Bạn có thể đăng nhập{} bằng tài khoản vừa kết nối.",
                               gameName);
        case REG_USER_EXIST: return "Đăng ký tài khoản thất bại. Tài khoản đã tồn tại.";
        case REG_PASS_LEN_WRONG: return "Đăng ký tài khoản thất bại. Độ dài mật khẩu không hợp lệ.";
        case REG_USER_EQ_PASS: return "Đăng ký tài khoản thất bại. Tài khoản và mật khẩu giống nhau.";
        case INVALID_REG_USERNAME:
        case INVALID_USERNAME: return "Đăng ký tài khoản thất bại. Tài khoản không hợp lệ.";
        default: return std::nullopt;
    }
}

std::optional<std::string> socialLinkText(ResultCode result) {
    switch (result) {
        case SUCCESS:
            return fmt::format(
                "Kết nối tài khoản facebook thành công. Bạn có thể đăng nhập{} bằng tài khoản facebook vừa kết nối.",
                gameName);
        case REG_USER_EXIST:
            return "Tài khoản facebook này đã kết nối với một tài khoản khác. Vui lòng sử dụng tài khoản facebook "
                   "khác.";
        default: return std::nullopt;
    }
}

constexpr char unknownLinkText[] =
    "Chưa rõ kết quả kết nối tài khoản. Vui lòng kiểm tra lại số dư trước khi kết nối lại.";

}  // namespace

AccountLinks::AccountLinks(App& app, FramedScreen& host, Options options)
    : app_(app), host_(host), options_(std::move(options)), link_(app, host, [this] { tellUnknown(); }) {
    // The callback is taken from options_ because the parameter has already been moved from.
    link_.whenKnown(options_.onAnswered);
    host.scope() += app.client.addRequestListener(net::onLinkAccDone, [this](ResultCode result) {
        answered(result, app_.player.linkAcc, accountLinkText(result));
    });
    host.scope() += app.client.addRequestListener(
        net::onLinkFBDone, [this](ResultCode result) { answered(result, app_.player.linkFB, socialLinkText(result)); });
}

void AccountLinks::initRegisterPopup(Kind kind) {
    // One action stands for both kinds, so a link sent one way also bears on whether the other may
    // start.
    if (!link_.mayGoAgain()) return;
    if (kind == Kind::account) {
        host_.frame().add<LinkPanel>(app_, [this](const std::string& username, const std::string& password) {
            app_.client.linkAcc(username, password);
            link_.sent();
            host_.showLoading();
        });
    } else {
        host_.confirm(fmt::format("Kết nối tài khoản facebook và nhận ngay 100.000 {}!!!", chipName),
                      [this] { startSocialLogin(); });
    }
}

void AccountLinks::startSocialLogin() {
    host_.showLoading(options_.socialLoginWait);
    host_.scope() += app_.state<SocialNetwork>().login([this](const auto& event) { socialLoginEnded(event); });
}

// A phase other than login is told as a failure. Within the login phase, an error or a missing
// session ends the attempt quietly, with the wait hidden and nothing sent.
void AccountLinks::socialLoginEnded(const SocialLoginEvent& event) {
    host_.hideLoading();
    if (event.phase != SocialLoginEvent::Phase::login) return tellSocialFailure();
    if (event.isError || !event.isSession) return;

    // Stored before the id is requested, since socialIdReceived() sends the two together.
    app_.player.fbAccessToken = event.token;
    host_.scope() +=
        app_.state<SocialNetwork>().request("v2.4/me", [this](const auto& answer) { socialIdReceived(answer); });
    host_.showLoading();
}

void AccountLinks::socialIdReceived(const GraphAnswer& answer) {
    host_.hideLoading();
    if (answer.isError) return tellSocialFailure();
    // The wait for the id is over; this one is for the server and ends in answered() or
    // tellUnknown().
    host_.showLoading();
    app_.client.linkFB(answer.id, app_.player.fbAccessToken);
    // Marked only now, so a failure in the login or the id request leaves no link in doubt.
    link_.sent();
}

void AccountLinks::tellUnknown() {
    host_.hideLoading();
    host_.tell(unknownLinkText);
}

void AccountLinks::tellSocialFailure() {
    host_.tell(app_.dictionary.getString("login.cannot_login_facebook"));
}

// isLinked refers to the player's own flag. A refusal leaves it as it was, and a success sets it
// before onAnswered(), so an owner that redraws from the flags sees the new state.
void AccountLinks::answered(ResultCode result, bool& isLinked, std::optional<std::string> text) {
    link_.answered();
    host_.hideLoading();
    if (result == SUCCESS) isLinked = true;
    showPopup(host_, app_, {.text = std::move(text), .popupType = kavo_popup::Card::small});
    options_.onAnswered();
}

}  // namespace vemora::rewards
