#include "screens/account/login_wait.h"

#include <limits>
#include <utility>

#include "app/remember_info.h"
#include "app/sign_in.h"
#include "app/social_pictures.h"
#include "engine/scenes.h"
#include "kit/kavo_loading.h"
#include "kit/kavo_popup.h"
#include "net/velt_client.h"
#include "platform/secrets.h"
#include "screens/account/overlays.h"
#include "screens/account/result_texts.h"
#include "screens/routes.h"
#include "screens/shared/playable_games.h"

namespace vemora::account {

using net::ResultCode;

void LoginWait::create() {
    add<kavo_loading>(app_, {.delayTime = 0, .timeOut = std::numeric_limits<double>::infinity()});
    scope() += app_.client.addRequestListener(
        net::onLoginDone, [this](ResultCode result, const auto& user) { loginAnswered(result, user); });
    scope() += app_.client.addRequestListener(
        net::onRegisterDone, [this](ResultCode result, int count) { registrationAnswered(result, count); });
}

void LoginWait::hide(Phase phase) {
    if (phase == Phase::did) announceOverlayEnded(app_, Audience::anyScene);
}

void LoginWait::loginAnswered(ResultCode result, const std::optional<net::UserRecord>& user) {
    app_.player.password.clear();  // The registration's password was kept for this login only.
    if (result != ResultCode::SUCCESS || !user) return tell(loginRefusalText(app_, result));

    fillPlayer(app_.player, *user);
    app_.player.passport
        .clear();  // No login carries one, and that of the account before must not be sent for this one.
    downloadOwnPicture(app_);
    // A build without the lobby has nowhere to go on to: the player is told so, back on the login form.
    if (!hasScreen(app_, routes::main_game.name)) return app_.scenes.hideOverlay(overlayFade);
    app_.scenes.gotoScene(routes::main_game, fade(200));
}

void LoginWait::registrationAnswered(ResultCode result, int count) {
    if (result == ResultCode::SUCCESS) rememberNewAccount();
    tell(registrationText(app_, result, count));
}

void LoginWait::rememberNewAccount() {
    registered_ = true;
    app_.rememberInfo.username = app_.player.userName;
    app_.rememberInfo.remember = false;
    app_.saveRememberInfo();
    app_.secrets.set(secretNames::password, app_.player.password);
}

void LoginWait::tell(std::string message) {
    vemora::remove(popup_);
    popup_ = add<kavo_popup>(
        app_,
        {.text = std::move(message), .popupType = kavo_popup::Card::byLength, .callback = [this] { messageClosed(); }});
    popup_->tweenFrom({.alpha = 0, .time = 300});
}

void LoginWait::messageClosed() {
    if (!std::exchange(registered_, false)) {
        app_.player.password.clear();  // No login follows.
        return app_.scenes.hideOverlay(overlayFade);
    }
    app_.client.loginWithUserAndPassword(app_.rememberInfo.username, app_.player.password, describeClient(app_));
}

}  // namespace vemora::account
