#include "app/services/lobby_services.h"
#include "engine/engine.h"
#include "engine/scenes.h"
#include "kit/glyphs.h"
#include "net/velt_client.h"
#include "screens/table/table.h"
#include "server/rooms/rooms.h"
#include "system/tour.h"

namespace vemora::soak {
namespace {

constexpr int mostStepsHome = 150;
constexpr int longestTimeOut = 15;  // Seconds.
constexpr double cornerSize = 120;
constexpr Money fortune = 50'000'000;
constexpr Route<> emptyScene{"empty"};

struct EmptyScene : Screen {
    using Screen::Screen;
    void create() override {}
};

std::string lastRequests(const server::InProcessNetwork& network) {
    std::string codes;
    for (const auto& request : std::span(network.log).last(std::min<std::size_t>(network.log.size(), 60))) {
        codes += fmt::format(" {}", static_cast<int>(request.code));
    }
    return codes;
}

}  // namespace

void Tour::walkHome() {
    const auto isHome = [this] {
        const server::Account* player = server.accounts.find(app.player.userId);
        return scene() == routes::main_game.name && overlay().empty() && player && server.sessions.isOnline(*player);
    };
    for (int steps = 0;; ++steps) {
        if (isHome()) {
            step(500);  // The lobby may be on its way out.
            if (isHome()) break;
        }
        if (steps == mostStepsHome) {
            shot("system/stuck");
            FAIL() << "No way back to the lobby. " << describe() << "\nLast requests:" << lastRequests(server.network);
        }
        stepTowardsHome();
        clock.advance(isAtTable() ? 8000 : 1000);
        step(500);
    }
    account().koin = std::max(account().koin, fortune);
    account().gold = std::max(account().gold, fortune);
}

void Tour::tapOutside() {
    const auto launcher = findImage("icon_minigame");
    if (launcher && launcher->box.left < CX && launcher->box.top < app.engine.screen().MINY + cornerSize) {
        return drag(launcher->box.centre(), {app.engine.screen().MAXX, CY});
    }
    tap({CX, app.engine.screen().MINY + 1});
}

bool Tour::closeDialog() {
    return monkey_.tapLabelled({glyphs::close, "Huỷ", "btn_x", "spin_x"});
}

void Tour::stepTowardsHome() {
    if (!overlay().empty() && scene() != routes::login.name) return key(Key::back);
    if (closeDialog()) return;
    if (scene() == routes::main_game.name) return;
    if (scene() == routes::list_game.name) return open(routes::main_game);  // Both are home; the checks need one.
    if (monkey_.tapLabelled({scene() == routes::login.name ? "btn_quickLogin" : glyphs::back, "slot_btn_back"})) return;
    if (random_.chance(0.5)) return tapOutside();
    const auto* ingame = dynamic_cast<const table::Table*>(app.scenes.current());
    const bool isBooked = ingame && ingame->autoQuit;
    if (isBooked && random_.chance(0.8)) return;
    // A refusal that comes late books the leave for a match that is already over: the player books anew.
    if (!isBooked || !monkey_.tapLabelled({glyphs::forward})) monkey_.act([](const Node&) { return true; });
}

void Tour::startAgain() {
    step(3000);
    for (server::Account* player : server.accounts.all()) {
        if (!player->isBot) server.sessions.expire(*player);
    }
    server.network.refusesConnections = false;
    step(100);
    walkHome();
}

void Tour::checkLobby() {
    if (HasFailure()) return;
    clock.advance(12'000);  // Late answers arrive.
    step(100);
    walkHome();
    app.state<MiniGames>().destroyAll();
    app.state<GlobalChat>().remove();
    EXPECT_TRUE(lobbyTakesTaps()) << describe();

    const Level level = levelAtRest();
    if (!firstLevel_) firstLevel_ = level;
    EXPECT_EQ(level.nodes, firstLevel_->nodes) << describe();
    EXPECT_EQ(level.timers, firstLevel_->timers);
    EXPECT_EQ(level.listeners, firstLevel_->listeners);

    open(routes::main_game);
    EXPECT_EQ(app.player.koin, account().koin);
    EXPECT_EQ(app.player.gold, account().gold);
}

bool Tour::lobbyTakesTaps() {
    for (int second = 0; second < longestTimeOut; ++second) {
        if (monkey_.tapLabelled({glyphs::back})) return true;
        if (!closeDialog()) tapOutside();
        step(1000);
    }
    return false;
}

/// The lobby's own nodes vary with its badges, so the level is read on an empty scene.
Tour::Level Tour::levelAtRest() {
    app.scenes.add<EmptyScene>(emptyScene, app);
    app.scenes.gotoScene(emptyScene);

    Level level{};
    for (int second = 0; second < longestTimeOut && level != firstLevel_; ++second) {
        step(1000);
        while (closeDialog()) step(500);
        const Stats now = stats();
        level = {now.nodes, now.timers, now.listeners + app.client.listenerCount()};
    }
    return level;
}

}  // namespace vemora::soak
