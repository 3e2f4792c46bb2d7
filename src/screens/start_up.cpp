/*
 * Sets up what lasts as long as the app: the backdrop, the reactions to lost or renewed sessions,
 * the back key and the system's exit. The listeners are held by app.scope and capture the app by
 * reference, so they work from whatever scene is current. The launch installs them before it
 * schedules the splash, and lets the geolocation request run alongside.
 */
#include "screens/start_up.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/config.h"
#include "app/services/mini_games.h"
#include "app/sign_in.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/scenes.h"
#include "kit/decoded_beside.h"
#include "kit/dral_notify.h"
#include "net/session.h"
#include "net/velt_client.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/push.h"
#include "platform/social_network.h"
#include "screens/routes.h"
#include "screens/shared/money_outcome.h"
#include "screens/splash.h"

namespace vemora {
namespace {

constexpr double splashDelay = 1000;
/// Behind every scene.
constexpr Size backdropSize{1425, 900};

// The text is captured as a bare pointer, so it must outlive the listener, as string literals do.
void returnToLoginOn(App& app, const net::NotificationListener<>& loss, const char* text) {
    app.scope += app.client.addNotificationListener(loss, [&app, text] {
        app.client.markDisconnected();
        app.scenes.hideOverlay();
        // When the login is already showing it is not entered again; the player only gets the
        // notification.
        if (!app.scenes.isCurrent(routes::login)) app.scenes.gotoScene(routes::login);
        initNotification(app, text);
    });
}

/// The player is still logged in, but the zone, the table and the rounds of the session before have gone with it.
void startOverOnRenewal(App& app) {
    app.scope += app.client.addRequestListener(net::onSessionRenewed, [&app](const auto& user) {
        // Without a user, or with another id, the stored player data stays as it was.
        if (user && user->id == app.player.userId) {  // The same login, the same player.
            fillPlayer(app.player, *user);
        }
        app.state<MiniGames>().destroyAll();
        app.scenes.hideOverlay();
        app.scenes.gotoScene(routes::main_game);  // Which asks for the balances.
        initNotification(app, "Phiên làm việc cũ đã hết hạn, bạn đã được đăng nhập lại");
    });
}

void onBackKey(App& app) {
    if (app.scenes.isCurrent(routes::login)) {
        app.engine.requestExit();
    } else {
        // Away from the login the key only closes an overlay and does not change the scene.
        app.scenes.hideOverlay();
    }
}

void locateDevice(App& app) {
    app.scope += app.platform.http.request({.url = app.config.geoUrl}, [&app](const HttpResponse& response) {
        const Value place = Value::parse(response.body).value_or(Value());
        // A failed request or a body that is not an object leaves the location as it was.
        if (response.isNetworkError() || !place.isObject()) return;
        // An answer that lacks a country counts as Vietnam.
        app._location = place["country"].toString().value_or("VN");
        const auto _ip = place["ip"].toString().value_or(""), _loc = place["loc"].toString().value_or("");
        app.log.log(fmt::format("Located in {} (ip {}, loc {})", app._location, _ip, _loc));
    });
}

}  // namespace

void installFrame(App& app) {
    addDecodedBackdrop(app.engine.backdrop(), app, "/update/Login_Back.jpg", backdropSize);
    returnToLoginOn(app, net::onLostConnection, "Mất kết nối với máy chủ, Vui lòng kiểm tra lại đường truyền");
    returnToLoginOn(app, net::sendTimeOutError, "Quá thời gian kết nối, Vui lòng đăng nhập lại");
    returnToLoginOn(app, net::onSessionExpired, "Phiên làm việc hết hạn, Vui lòng đăng nhập lại");
    startOverOnRenewal(app);
    app.state<UnknownOutcomes>();
    app.scope += app.engine.input().backKey.connect([&app] { onBackKey(app); });
    app.scope += app.engine.systemEvent.connect([&app](SystemEvent event) {
        // Other system events leave the session alone.
        if (event == SystemEvent::applicationExit) app.client.signOut();
    });
}

void startUp(App& app) {
    if (!app.isAndroid) app.state<Push>().registerForNotifications();
    auto& socialNetwork = app.state<SocialNetwork>();
    socialNetwork.publishInstall(app.client_config.fbID);
    // Each launch drops a social network login left from an earlier run.
    socialNetwork.logout();

    app.assets.prefetch();
    installFrame(app);
    // The route must be registered before the timer below goes to it.
    app.scenes.add<Splash>(routes::splash, app);
    app.scope += app.engine.timers().after(splashDelay, [&app] { app.scenes.gotoScene(routes::splash); });
    locateDevice(app);
}

}  // namespace vemora
