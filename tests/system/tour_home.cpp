#include <fmt/ranges.h>

#include "app/services/lobby_services.h"
#include "app/services/zone_list.h"
#include "base/amounts.h"
#include "engine/engine.h"
#include "engine/scenes.h"
#include "kit/glyphs.h"
#include "net/velt_client.h"
#include "screens/shared/money_outcome.h"
#include "screens/shared/settlement_look_ups.h"
#include "screens/table/table.h"
#include "server/rooms/rooms.h"
#include "system/tour.h"

namespace vemora::soak {
namespace {

constexpr int mostStepsHome = 150;
constexpr int mostDialogs = 500;    // Closed on the way into the lobby.
constexpr int longestTimeOut = 15;  // Seconds.
constexpr int longestMatch = 600;   // Seconds.
constexpr int longestRound = 45;    // Seconds, of tài xỉu.
constexpr double cornerSize = 120;
constexpr Money fortune = 50'000'000;

std::string lastRequests(const server::InProcessNetwork& network) {
    std::string codes;
    for (const auto& request : std::span(network.log).last(std::min<std::size_t>(network.log.size(), 60))) {
        codes += fmt::format(" {}", static_cast<int>(request.code));
    }
    return codes;
}

/// What decides the lobby's tiles: which zones, under which names and in which state.
std::string listedZones(App& app) {
    std::string zones;
    for (const net::ZoneRecord& zone : app.state<ZoneList>().listZone) {
        zones += fmt::format(" {}:{}:{}", zone.id, zone.name, static_cast<int>(zone.status));
    }
    return zones;
}

}  // namespace

void Tour::walkHome() {
    const auto isHome = [this] {
        const server::Account* player = server.accounts.find(app.player.userId);
        return scene() == routes::main_game.name && overlay().empty() && player && server.sessions.isOnline(*player) &&
               !line_.isStalled();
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
}

void Tour::topUp() {
    if (account().koin >= fortune && account().gold >= fortune) return;
    account().koin = std::max(account().koin, fortune);
    account().gold = std::max(account().gold, fortune);
    open(routes::main_game);  // The lobby asks for the balances as it comes.
    step(100);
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
    // The client may be cut off, and then learns at its recovery that the server has opened a new session instead.
    step(3000);
    // A match or a round of tài xỉu that the player abandons is settled when it ends, and the server tells nobody:
    // so it ends first.
    const server::Account* player = server.accounts.find(app.player.userId);
    const server::Room* room = player ? server.module<server::Rooms>().roomOf(*player) : nullptr;
    const bool isInMatch = room && room->isStarted() && !room->isEndless();
    isSettled_ = false;
    for (server::Account* account : server.accounts.all()) {
        if (!account->isBot) server.sessions.expire(*account);
    }
    passTime(longestRound);
    passTime(longestMatch - longestRound, [&] { return isInMatch && !isSettled_; });
    step(100);
    walkHome();
}

void Tour::passTime(int seconds, const std::function<bool()>& isWaiting) {
    for (int wait = 0; wait < seconds / 5 && isWaiting(); ++wait) {
        clock.advance(5000);
        step(1);
    }
}

void Tour::checkLobby() {
    if (HasFailure()) return;
    clock.advance(12'000);  // Late answers arrive.
    step(100);
    walkHome();
    shutFloatingWindows();
    EXPECT_TRUE(lobbyTakesTaps()) << describe();

    checkBalances();

    const Level level = levelAtRest();
    const Level& first = firstLevels_.try_emplace(level.key(), level).first->second;
    EXPECT_EQ(level.nodes, first.nodes) << describe();
    EXPECT_EQ(level.timers, first.timers);
    EXPECT_EQ(level.listeners, first.listeners);
    EXPECT_EQ(level.clientListeners, first.clientListeners);
    topUp();
    unheardAnswers_ = line_.unheardAnswers();
}

void Tour::checkBalances() {
    // As the player finds them, for a refresh would hide a balance that the client got wrong on its way. But a lost
    // answer or notification may have carried a change, which the client learns only when the lobby asks again.
    // So may an answer that comes when its screen has gone, a credit pushed to a screen that does not listen, or a
    // change that the server makes without a word, such as the end of a match that the player's ended session left.
    passTime(longestMatch, [this] { return isPlayedOut(); });
    const bool isUntold = hasChangedUntold();
    const bool hasHeardAll = line_.unheardAnswers() == unheardAnswers_ && !std::exchange(hasPushedUnheard_, false);
    if (line_.hasKeptBalances() && hasHeardAll && !isUntold) {
        ++balancesAsFound_;
    } else {
        ++balancesAsked_;
        if (isUntold) passTime(longestRound);
        open(routes::main_game);
        step(100);
    }
    const std::string koin = convert_number(account().koin), gold = convert_number(account().gold);
    EXPECT_EQ(app.player.koin, account().koin) << describe();
    EXPECT_EQ(app.player.gold, account().gold) << describe();
    EXPECT_TRUE(hasText(koin) && hasText(gold)) << koin << " and " << gold << " are not shown. " << describe();
}

bool Tour::hasChangedUntold() {
    const auto requests = std::span(server.network.log).subspan(requestsSeen_);
    requestsSeen_ = server.network.log.size();
    return std::ranges::any_of(requests, [](const server::ReceivedRequest& request) {
        using enum server::RequestCode;
        const bool isStake = request.code == TAI_XIU && request.payload["type"] == Value(net::TaiXiuAction::ADD_BET);
        return isStake || request.code == LINK_ACC || request.code == LINK_FB;
    });
}

bool Tour::isPlayedOut() {
    // Her own seat there has been given up, and with every human gone there is nobody else to find it through.
    const server::Account* player = server.accounts.find(app.player.userId);
    return player && !server.module<server::Rooms>().matchesLeftBy(*player).empty();
}

void Tour::shutFloatingWindows() {
    app.state<MiniGames>().destroyAll();
    app.state<GlobalChat>().remove();
    step(100);
}

bool Tour::lobbyTakesTaps() {
    // Each dialog takes a tap of its own, and the server's notices may have stacked up many: a player closes them all.
    int dialogs = 0;
    for (int second = 0; second < longestTimeOut; ++second) {
        if (monkey_.tapLabelled({glyphs::back})) return true;
        const int before = dialogs;
        while (dialogs < mostDialogs && closeDialog()) {
            ++dialogs;
            step(100);
        }
        if (dialogs == before) tapOutside();
        step(1000);
    }
    return false;
}

/// In the lobby with its dialogs and floating windows closed, once whatever it shows for a while has gone. The server
/// decides how many badges and zones it shows, each with nodes, timers and listeners of its own: each zone list and set
/// of pictures has its own first level. The list is part of the key, as the grid scrolls most of a long one away.
Tour::Level Tour::levelAtRest() {
    Level level{};
    for (int second = 0; second < longestTimeOut; ++second) {
        step(1000);
        while (closeDialog()) step(500);
        shutFloatingWindows();
        const Stats now = stats();
        const std::string pictures = fmt::format("{}", fmt::join(images(), " "));
        // A look-up that waits for a settlement, which may be minutes away, holds a timer of the app's, and so does one
        // after an unknown outcome for a while.
        const std::size_t timers =
            now.timers - app.state<SettlementLookUps>().timersHeld() - app.state<UnknownOutcomes>().timersHeld();
        level = {listedZones(app), pictures, now.nodes, timers, now.listeners, app.client.listenerCount()};
        const auto first = firstLevels_.find(level.key());
        if (first == firstLevels_.end() ? second >= 2 : first->second == level) break;
    }
    return level;
}

}  // namespace vemora::soak
