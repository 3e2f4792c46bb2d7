#include "app/app.h"

#include "app/config.h"
#include "app/error_reporter.h"
#include "app/remember_info.h"
#include "app/screen.h"
#include "app/settings_store.h"
#include "app/stand_ins/stand_ins.h"
#include "base/clock.h"
#include "base/utf8.h"
#include "engine/engine.h"
#include "engine/scenes.h"
#include "net/velt_client.h"
#include "platform/files.h"

namespace vemora {
namespace {

constexpr char android[] = "Android";

// The same services with another log. They are passed by position, so the order must match
// Platform's.
Platform withLog(const Platform& system, Log& log) {
    return {system.window,  system.canvas, system.fonts, system.audio, system.network, system.http, system.files,
            system.secrets, system.device, system.clock, log};
}

net::VeltConfig connectionOf(const Config& config) {
    return {.velt_host = config.host,
            .velt_port = config.port,
            .httpRequest = config.apiUrl,
            .apiKey = config.apiKey,
            .secretKey = config.secretKey,
            .apiSecret = config.apiSecret};
}

// A platform named in the config wins over the device's own, and isAndroid follows it: "Android"
// there makes a desktop run count as Android.
DeviceInfo deviceOf(const Platform& platform, const Config& config) {
    DeviceInfo device = platform.device.info();
    if (!config.platform.empty()) device.platform = config.platform;
    return device;
}

// A code listed for this package comes first; the general Android code serves packages that are
// not listed.
std::string androidProviderCode(const Config& config) {
    const auto edition = config.package_name.find(config.packageName);
    return edition != config.package_name.end() ? edition->second : config.androidProviderCode;
}

// A missing file gives an empty code, and bytes that are not valid UTF-8 are repaired before use.
std::string readReferrer(const Files& files) {
    return utf8::repair(files.read(files.documentsFolder() / "ReferrerReceiver").value_or(""));
}

// A language whose file is missing is still added, from empty text.
void loadLanguages(Dictionary& dictionary, const Files& files) {
    for (const std::string language : languages) {
        const auto file = files.read(files.dataFolder() / "language" / (language + ".language"));
        dictionary.add(language, Dictionary::parse(file.value_or("")));
    }
}

}  // namespace

struct App::Parts {
    // Members are built in the order of their declaration below, whatever the order here. The log
    // needs the config, the platform needs the log, and the rest need the platform. A seed in the
    // config makes the random numbers repeatable; otherwise the clock gives it.
    Parts(const Platform& system, Config settings)
        : config(std::move(settings)),
          log(system, config),
          platform(withLog(system, log)),
          random(config.seed.value_or(platform.clock.epochMillis())),
          engine(platform),
          client(connectionOf(config), platform.network, platform.http, platform.clock, log),
          assets(engine.pictures(), log, config.client_config.imagePath),
          dictionary(log),
          sav(platform.files, Random(random.next())),
          rememberInfo(RememberInfo::load(sav, platform.secrets)) {}

    Config config;
    ErrorReporter log;
    Platform platform;
    Random random;
    Engine engine;
    net::VeltClient client;
    Assets assets;
    Dictionary dictionary;
    SettingsStore sav;
    RememberInfo rememberInfo;
};

App::App(const Platform& system, Config settings)
    : parts_(std::make_unique<Parts>(system, std::move(settings))),
      platform(parts_->platform),
      config(parts_->config),
      client_config(parts_->config.client_config),
      log(parts_->log),
      clock(platform.clock),
      secrets(platform.secrets),
      random(parts_->random),
      engine(parts_->engine),
      scenes(engine.scenes()),
      client(parts_->client),
      assets(parts_->assets),
      dictionary(parts_->dictionary),
      sav(parts_->sav),
      rememberInfo(parts_->rememberInfo),
      theme(Theme::named(client_config.theme)),
      device(deviceOf(platform, config)),
      isAndroid(device.platform == android),
      isDebug(client_config.isDebug),
      packageName(isAndroid ? config.packageName : ""),
      clientVersion(client_config.clientVersion),
      providerCode(client_config.providerCode),
      refCode(readReferrer(platform.files)) {
    // This is done in the body, once isAndroid is known. `providerCode` refers to this very
    // string, so it shows the change.
    if (isAndroid) client_config.providerCode = androidProviderCode(config);
    loadLanguages(dictionary, platform.files);
    dictionary.setLanguage(client_config.language);
    provideStandIns(*this);
    scope += engine.enterFrame.connect([this](double) { client.Loop(); });
}

App::~App() {
    engine.shutDown();
    // Closed before the states go, so that no listener held here can call into a destroyed one.
    scope.close();
    // The states may hold the App& they were made with, so they go while its parts still live.
    states_.clear();
    platform.files.flush();  // The settings are written beside the frame.
}

void App::saveRememberInfo() {
    rememberInfo.save(sav);
}

// Also null when the current scene is not a Screen.
Screen* App::currentScreen() const {
    return dynamic_cast<Screen*>(scenes.current());
}

// An open overlay decides alone: one that is not a Screen gives empty lanes, not those of the
// scene beneath.
FreeLanes App::freeLanes() const {
    if (scenes.overlay()) {
        const auto* overlay = dynamic_cast<const Screen*>(scenes.overlay());
        return overlay ? overlay->freeLanes : FreeLanes{};
    }
    return currentScreen() ? currentScreen()->freeLanes : FreeLanes{};
}

// Gathers the client's secrets and the player's password and token, for the reporter to keep out
// of the report. A session id of 0 is passed as empty text. The call goes through `parts_` because
// the public `log` is typed as a plain Log.
void App::reportUnhandled(std::string_view message, std::string_view stackTrace) {
    std::vector<std::string> secrets = client.secretsHeld();
    secrets.insert(secrets.end(), {player.password, player.fbAccessToken});
    const std::string session = client.sessionId() == 0 ? "" : std::to_string(client.sessionId());
    parts_->log.reportUnhandled(message, stackTrace, device, secrets, session);
}

}  // namespace vemora
