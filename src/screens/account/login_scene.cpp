#include "screens/account/login_scene.h"

#include <fmt/format.h>

#include "app/config.h"
#include "app/remember_info.h"
#include "app/services/lobby_services.h"
#include "app/services/mini_games.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/scenes.h"
#include "kit/kavo_popup.h"
#include "screens/account/client_version.h"
#include "screens/account/login_form.h"
#include "screens/account/register_form.h"
#include "screens/routes.h"

namespace vemora::account {
namespace {

constexpr double fadeInTime = 500;
constexpr double updatePromptDelay = 500;

std::string updateText(bool isForced) {
    return fmt::format(
        "Đã có phiên bản mới của{}{}", gameName,
        isForced ? ", bạn cần phải cập nhật phiên bản mới nhất để có thể tiếp tục chơi!"
                 : ", bạn vui lòng cập nhật phiên bản mới nhất để có thể trải nghiệm game một cách tốt nhất!");
}

}  // namespace

void LoginScene::create() {
    dismissLobbyServices();

    auto& artwork = add<Group>();
    artwork_ = artwork.add<Image>({.picture = app_.assets.image("/update/Login_Front.png"),
                                   .size = designSize,
                                   .at = {screen().MINX, screen().MAXY},
                                   .anchor = anchors::bottomLeft});
    artwork.tweenFrom(
        {.alpha = 0, .time = fadeInTime, .easing = Easing::inBack, .onComplete = [this] { artworkAppeared(); }});
    scope() += engine().settled.connect([this] { fitTheWindow(); });
}

void LoginScene::show(Phase phase) {
    if (phase != Phase::did) return;
    isOnShow_ = true;
    if (engine().isLaidOutForAnotherShape()) fitTheWindow();
    if (!checkVersion()) after(updatePromptDelay, [this] { offerUpdate(); });
    app_.state<ServerNotices>().stopListening();
}

void LoginScene::hide(Phase phase) {
    if (phase == Phase::will) app_.isAutoLogin = false;
}

void LoginScene::overlayBegan() {
    isCovered_ = true;
    if (shownForm_) shownForm_->fields.cover();
}

void LoginScene::overlayEnded() {
    isCovered_ = false;
    if (shownForm_) shownForm_->fields.uncover();
    if (engine().isLaidOutForAnotherShape()) fitTheWindow();
}

/// Only the corners follow the screen's edges, so the forms keep what was typed and where the keyboard was. A scene
/// still leaving, or an overlay, was laid out for the earlier shape and would be cut: the login waits until it is
/// alone.
void LoginScene::fitTheWindow() {
    if (!isOnShow_ || isCovered_ || app_.scenes.overlay()) return;
    engine().layOutAnew();
    artwork_->setPosition({screen().MINX, screen().MAXY});
    if (loginForm_) loginForm_->placeCorner();
    if (registerForm_) registerForm_->placeCorner();
}

void LoginScene::dismissLobbyServices() {
    app_.state<MiniGames>().destroyAll();
    app_.state<Launcher>().remove();
    app_.state<ServerNotices>().stopListening();
    app_.state<Headlines>().removeHeadMessage();
}

void LoginScene::artworkAppeared() {
    loginForm_ = add<LoginForm>(app_, [this] { showRegisterForm(); });
    showForm(*loginForm_);
    loginForm_->tweenFrom({.y = 24, .time = 300, .easing = Easing::outBack});
    if (!checkVersion()) loginForm_->fields.cover();

    const std::string_view previous = app_.scenes.previousName();
    if (previous == routes::splash.name && app_.isAutoLogin) {
        if (const auto way = app_.rememberInfo.typeLogin) loginForm_->logInBy(*way);
    } else if (routes::isMainLobbyScreen(previous)) {
        app_.state<GlobalChat>().remove();
    }
}

void LoginScene::showRegisterForm() {
    if (!registerForm_) registerForm_ = add<RegisterForm>(app_, [this] { showForm(*loginForm_); });
    showForm(*registerForm_);
}

void LoginScene::showForm(FormCard& form) {
    if (shownForm_) shownForm_->isVisible = false;
    shownForm_ = form;
    form.isVisible = true;
    form.fields.uncover();
}

/// False for an outdated client, which then does not log in by itself.
bool LoginScene::checkVersion() {
    const ClientConfig& build = app_.client_config;
    const bool isOutdated = build.latest_version && isOlderVersion(build.clientVersion, *build.latest_version);
    if (isOutdated) app_.isAutoLogin = false;
    return !isOutdated;
}

void LoginScene::offerUpdate() {
    showPopup(*this, app_,
              {.text = updateText(app_.client_config.forcedDownload),
               .type = kavo_popup::Type::confirm,
               .callback =
                   [this] {
                       app_.platform.device.openUrl(app_.client_config.downloadURL);
                       overlayEnded();
                   },
               .callbackReject = [this] { overlayEnded(); }});
}

}  // namespace vemora::account
