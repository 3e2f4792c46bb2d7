/*
 * Runs two jobs side by side, loading assets frame by frame and obtaining the version
 * configuration, and leaves for the login once both are done. The listener and the wait overlay's
 * time-out only settle the configuration or start the fallback; step alone changes the scene. An
 * answer is cached for later runs, and without a cached copy the player is asked to retry.
 */
#include "screens/splash.h"

#include <utility>

#include "app/settings_store.h"
#include "app/version_check.h"
#include "engine/scenes.h"
#include "kit/kavo_popup.h"
#include "net/reader.h"
#include "net/velt_client.h"
#include "net/version_config.h"
#include "screens/routes.h"

namespace vemora {
namespace {

constexpr char cacheFile[] = "cf.dat";
constexpr int maxTries = 3;
constexpr int osTypeAndroid = 2, osTypeOther = 1;

}  // namespace

void Splash::create() {
    app_.client.getAPIToken();
}

void Splash::show(Phase phase) {
    if (phase != Phase::did) return;
    stepping_ = everyFrame([this](double) { step(); });
    scope() += app_.client.addRequestListener(net::onGetVersionConfigureDone,
                                              [this](net::ResultCode status, const auto& record) {
                                                  if (status == net::ResultCode::NOT_INTERNET_CONNECTION) {
                                                      // Only noted here; step acts on it once the assets
                                                      // are loaded.
                                                      hasFailed_ = true;
                                                  } else if (status == net::ResultCode::SUCCESS && record) {
                                                      settleWith(*record);
                                                  } else {
                                                      isSettled_ = false;  // The wait overlay's time-out falls back.
                                                  }
                                              });
    request();
}

void Splash::hide(Phase phase) {
    if (phase == Phase::will) loading_.hide();
}

void Splash::request() {
    loading_.show({.delayTime = 100, .timeOut = 10'000, .callback = [this] { fallBack(); }});
    app_.client.getVersionConfigure(app_.isAndroid ? osTypeAndroid : osTypeOther, app_.clientVersion,
                                    app_.providerCode);
}

void Splash::step() {
    // Outside Vietnam the splash does not wait for the configuration. The test is repeated each
    // frame, so a location that becomes known later still counts.
    if (!app_.isInVietnam()) isSettled_ = true;
    if (app_.assets.loadNext()) return;

    if (isSettled_) {
        loading_.hide();
        // isSettled_ stays true, so without this the next frame would ask for the login scene
        // again.
        stepping_.cancel();
        app_.scenes.gotoScene(routes::login, {.time = 200});
    } else if (std::exchange(hasFailed_, false)) {
        loading_.hide();
        fallBack();
    }
}

void Splash::settleWith(const net::VersionConfigureData& record) {
    applyVersionConfiguration(app_, record);
    isSettled_ = true;
    app_.sav.saveObject(cacheFile, record.asSent);
}

void Splash::fallBack() {
    if (const auto cached = app_.sav.loadObject(cacheFile)) {
        return settleWith(net::fromValue<net::VersionConfigureData>(*cached));
    }
    add<kavo_popup>(app_, {.text = "Mạng không ổn định, vui lòng kiểm tra và thử lại",
                           .popupType = kavo_popup::Card::small,
                           .callback = [this] { retry(); }});
}

void Splash::retry() {
    // tries_ starts at 1 for the request made by show. Two retries bring it to 3, and the callback
    // of the third popup settles without a configuration.
    if (tries_ == maxTries) {
        isSettled_ = true;
        return;
    }
    ++tries_;
    request();
}

}  // namespace vemora
