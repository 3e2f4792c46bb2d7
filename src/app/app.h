#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/assets.h"
#include "app/dictionary.h"
#include "app/player.h"
#include "app/services/floating_lanes.h"
#include "app/states.h"
#include "app/style.h"
#include "base/scope.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace vemora {

namespace net {
class VeltClient;
}

class Engine;
class Random;
class Scenes;
class Screen;
class SettingsStore;
struct ClientConfig;
struct Config;
struct RememberInfo;

/// One running client: all that outlives a scene. Making one shows nothing yet; startUp() in screens/ does that.
class App {
    struct Parts;
    std::unique_ptr<Parts> parts_;  // First, because the references below point into it.

public:
    App(const Platform& platform, Config config);
    ~App();

    const Platform& platform;
    const Config& config;         ///< app/config.h
    ClientConfig& client_config;  ///< app/config.h
    Log& log;
    Clock& clock;
    Secrets& secrets;  ///< The names are in app/remember_info.h.
    Random& random;
    Engine& engine;
    Scenes& scenes;
    net::VeltClient& client;
    Assets& assets;
    Dictionary& dictionary;
    SettingsStore& sav;          ///< app/settings_store.h
    RememberInfo& rememberInfo;  ///< app/remember_info.h. Call saveRememberInfo() after a change.

    const Theme theme;
    Player player;

    const DeviceInfo device;
    const bool isAndroid;
    const bool isDebug;
    const std::string packageName;  ///< Empty except on Android.
    const std::string clientVersion;
    const std::string& providerCode;  ///< Follows `client_config`.
    const std::string refCode;

    std::string _location = "US";  ///< The country of the device's public address.
    bool underReview = true;       ///< Hides the phone field, the hotline, top-up and prizes.
    bool isAutoLogin = true;
    int gameID = 1;

    /// For listeners and calls that last as long as the app.
    Scope scope;

    bool isInVietnam() const { return _location == "VN"; }
    void saveRememberInfo();
    /// The scene on show, beneath any overlay. Null before the first.
    Screen* currentScreen() const;
    /// Where the floating widgets rest now: the lanes of the overlay, or of the scene when none is open.
    FreeLanes freeLanes() const;
    /// An error that nothing caught: logged, and posted to the configured address without any secret that the app
    /// holds.
    void reportUnhandled(std::string_view message, std::string_view stackTrace);

    /// The app's one T, made on first use from `T(App&)` or `T()`: the home of state and services that outlive scenes.
    template <typename T>
    T& state() {
        return states_.get<T>(*this);
    }
    /// From now on `state<Service>()` is `state<Implementation>()`.
    template <typename Service, typename Implementation>
    void provide() {
        states_.redirect<Service, Implementation>(*this);
    }

private:
    States states_;
};

}  // namespace vemora
