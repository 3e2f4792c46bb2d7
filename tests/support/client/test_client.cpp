/*
 * Runs the real client inside a test: an Installation owns the device, the config and the App, and
 * TestClient adds the steps a test takes with it. Stepping the driver runs a frame of the whole
 * world, so the server and the other clients advance too, and each wait here relies on that.
 * Sign-in goes over the simulated network, either after launch() or after skipSplash(), which
 * loginAs() calls when nothing has started the app yet. The predicates at the top tell the
 * readability check which nodes of the game are meant to be read or to cover others.
 */
#include "support/client/test_client.h"

#include <cstdio>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/sign_in.h"
#include "app/version_check.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/scenes.h"
#include "net/account.h"
#include "net/velt_client.h"
#include "net/version_config.h"
#include "screens/install.h"
#include "screens/routes.h"
#include "screens/shedding/phom/choices.h"
#include "screens/start_up.h"
#include "screens/table/effects.h"
#include "screens/table/hud.h"
#include "screens/table/seat/seat.h"
#include "support/client/test_world.h"
#include "support/kit/kit_kinds.h"
#include "support/shapes.h"

namespace vemora {
namespace {

// Milliseconds of game time, not of real waiting.
constexpr double timeToSettle = 600;

// Chooses between the scripted answers and the world's server anew for each request, so a test may
// switch in the middle of a run.
class SwitchedHttp final : public Http {
public:
    SwitchedHttp(ScriptedHttp& script, Http& server) : script_(script), server_(server) {}

    Subscription request(HttpRequest request, std::function<void(const HttpResponse&)> onDone) override {
        if (script_.answer || script_.isStalled) return script_.request(std::move(request), std::move(onDone));
        // Noted here as well, so that the script's list also holds what the server answers;
        // copied, because the next line moves the request away.
        script_.requests.push_back(request);
        return server_.request(std::move(request), std::move(onDone));
    }
    void poll() override {
        // Both are polled whatever the switch says now, since a request made before it changed may
        // still be waiting on the other side.
        script_.poll();
        server_.poll();
    }

private:
    ScriptedHttp& script_;
    Http& server_;
};

/// "card_<rank>_<suit>": a card's face, in a hand or played, as the game draws it anywhere.
bool isCardFace(std::string_view name) {
    int rank = 0;
    int suit = 0;
    char rest = 0;
    const std::string text(name);
    // The trailing %c catches leftovers: "card_10_2" converts two fields and passes, "card_10_2x"
    // converts three and fails, and "card_14_1" falls to the range check.
    return std::sscanf(text.c_str(), "card_%d_%d%c", &rank, &suit, &rest) == 2 && rank >= 1 && rank <= 13 &&
           suit >= 1 && suit <= 4;
}

/// The game's pictures that carry something to read.
bool isReadable(const Image& image) {
    return isCardFace(image.picture().name()) || readability::isKitReadable(image);
}

/// Where a face shows its rank and suit, with the edge round them, in fractions of its size: the small faces and
/// the large ones alike.
constexpr Box cardCorner{0.04, 0.04, 0.36, 0.52};

/// The badge of a new level, and a player's level badge, carry their words in the picture.
bool isLettering(const Image& image) {
    return image.picture().name() == "level_up" || readability::isKitLettering(image);
}

const readability::Kinds gameKinds{
    .isReadable = isReadable,
    .isLettering = isLettering,
    // What flies or shines over the table is judged as it stands: only what a tween carries passes.
    .isNotice =
        [](const Node& node) {
            return readability::isKitNotice(node) || dynamic_cast<const shedding::MeldChoice*>(&node) != nullptr;
        },
    .isToast = readability::isKitToast,
    .isWhole =
        [](const Node& node) {
            return dynamic_cast<const table::Seat*>(&node) || dynamic_cast<const table::Flourish*>(&node) ||
                   dynamic_cast<const table::Hud*>(&node) || readability::isKitWhole(node);
        },
    .isChip = [](const Image& image) { return image.picture().name().starts_with("chip_"); },
    .isControl = readability::isKitControl,
    .mustShow = [](const Image& image) -> std::optional<Box> {
        if (!isCardFace(image.picture().name())) return std::nullopt;
        return cardCorner;
    },
};

}  // namespace

// The members are initialised in the order of their declaration: the config is read from the files
// of `system`, so `system` comes first. The number gives each client of a world its own seed and
// device id; 26 becomes thirty zeros and "1a".
Installation::Installation(TestWorld& world, Size window, int deviceNumber)
    : system(window),
      config(loadConfig(system.files)),
      world_(world),
      http_(std::make_unique<SwitchedHttp>(system.http, world.server.http)) {
    config.seed = deviceNumber;
    system.device.details.deviceId = fmt::format("{:032x}", deviceNumber);
    start();
}

App& Installation::start() {
    // emplace() destroys the old App before it builds the new one in the same storage. The device,
    // its files and `http_` are kept.
    app_.emplace(system.with(world_.server.network, *http_, world_.clock), config);
    install ? install(*app_) : installScreens(*app_);
    return *app_;
}

// Installation comes first among the bases and has already started the App, so running() is valid
// for the Driver and for `app`. The counter is raised before use: the first client of a world is
// device 1.
TestClient::TestClient(TestWorld& world, Size window)
    : Installation(world, window, ++world.clientsMade_),
      Driver(running().engine, system.canvas, [&world] { world.runFrame(); }),
      app(running()) {
    onMiss = [](const std::string& complaint) { ADD_FAILURE() << complaint; };
    world.clients_.push_back(this);
}

TestClient::~TestClient() {
    // runFrame() steps every client in this list, so one that is gone must not stay in it.
    std::erase(world_.clients_, this);
}

void TestClient::launch() {
    isStarted_ = true;
    startUp(app);
    EXPECT_TRUE(waitForScene(routes::login.name)) << describe();
}

void TestClient::skipSplash() {
    isStarted_ = true;
    installFrame(app);
    app._location = "VN";

    bool isApplied = false;
    const auto listening = app.client.addRequestListener(net::onGetVersionConfigureDone, [&](auto, const auto& record) {
        if (record) applyVersionConfiguration(app, *record);
        // An answer without a record leaves this false, so the wait below fails instead of going
        // on unconfigured.
        isApplied = record.has_value();
    });
    app.client.getAPIToken();
    app.client.getVersionConfigure(app.isAndroid ? 2 : 1, app.clientVersion, app.providerCode);
    EXPECT_TRUE(waitFor([&] { return isApplied; })) << "No version configuration came";
}

void TestClient::loseALookUpOfTheBalancesWithTheLine() {
    // The drop is set up before the request is sent. The ticket is then taken at once, while the
    // last one is still that of this request, and recorded as a look-up under way before the line
    // goes.
    world_.server.network.drop(net::RequestCode::GET_USER_INFO);
    app.client.getUserInfo(app.player.userId);
    app.player.balanceLookUps.push_back(app.client.lastTicket());
    world_.server.network.cutAll();
    step(10'000);
    ASSERT_EQ(app.client.connectionState(), net::VeltConnectionState::CONNECTED);
}

void TestClient::cutTheLineFor(double milliseconds) {
    // Read before the cut, to tell a recovered session from a new one at the end. Connections are
    // refused before the line is cut, so the client cannot return early.
    const auto session = app.client.sessionId();
    world_.server.network.refusesConnections = true;
    world_.server.network.cutAll();
    step(milliseconds);
    world_.server.network.refusesConnections = false;
    ASSERT_TRUE(waitFor([&] { return app.client.connectionState() == net::VeltConnectionState::CONNECTED; }));
    ASSERT_EQ(app.client.sessionId(), session);
}

// An existing account must still have the default password, for that is what is sent. The returned
// account is the server's own, so changes to it are seen there.
server::Account& TestClient::loginAs(const std::string& name) {
    if (!isStarted_) skipSplash();
    server::Account* account = world_.server.accounts.findByName(name);
    if (!account) account = &world_.server.makeAccount(name);

    bool isIn = false;
    const auto listening = app.client.addRequestListener(net::onLoginDone, [&](auto result, const auto& record) {
        isIn = result == net::ResultCode::SUCCESS && record;
        // Filled inside the listener, so the player is complete by the time the wait sees `isIn`.
        if (isIn) fillPlayer(app.player, *record);
    });
    app.client.loginWithUserAndPassword(name, server::InProcessServer::defaultPassword, describeClient(app));
    EXPECT_TRUE(waitFor([&] { return isIn; })) << "Cannot log in as " << name;
    return *account;
}

void TestClient::open(Visit scene) {
    app.scenes.gotoScene(std::move(scene));
    step(timeToSettle);
}

void TestClient::openOverlay(Visit overlay) {
    app.scenes.showOverlay(std::move(overlay));
    step(timeToSettle);
}

void TestClient::restart() {
    restart(system.canvas.pixelSize());
}

// The old app handles its exit and runs one more frame before anything is replaced. The window is
// resized between the two apps, so the new one starts at the new size.
void TestClient::restart(Size window) {
    app.engine.handle(SystemEvent::applicationExit);
    step();
    if (window != system.canvas.pixelSize()) system.canvas.resize(window);
    // The driver must follow to the engine of the new App.
    attach(start().engine);
    // The new app has been through no start, so the next loginAs() prepares it again unless
    // launch() comes first.
    isStarted_ = false;
}

Bitmap TestClient::shot(std::string_view name) {
    Bitmap picture = screenshot();
    readability::saveChecked(app.engine, system.canvas, picture, name, gameKinds);
    return picture;
}

// Only the screen and the covers are filled in; unlike shot(), this saves nothing and leaves the
// verdict to the caller.
std::string TestClient::unmeantCovers() {
    return readability::Findings{.screen = readability::describeScreen(app.engine, system.canvas.pixelSize()),
                                 .covers = readability::findCovers(app.engine, gameKinds)}
        .describeCovers();
}

std::string TestClient::shaped(std::string_view name) const {
    return std::string(name) + shapeSuffix(system.canvas.pixelSize());
}

}  // namespace vemora
