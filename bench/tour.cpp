// The longest frame of a tour of every screen, on a fresh installation, so that first visits and downloads count.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "app/services/mini_games.h"
#include "bench/rig.h"
#include "engine/scenes.h"
#include "net/velt_client.h"
#include "screens/install.h"
#include "screens/routes.h"
#include "screens/start_up.h"
#include "screens/table_params.h"
#include "server/lobby/zones.h"
#include "server/rooms/rooms.h"

namespace vemora::bench {
namespace {

// How long a screen is stepped once it has arrived; a table gets four times this, 10000 against
// 2500.
constexpr double stay = 2500;

// These routes take no parameters, so they can stand in a table. A screen that needs some is
// visited by its own call in tour().
constexpr Route<> scenes[] = {routes::list_game,   routes::usercp,      routes::cashout,   routes::annoucement,
                              routes::daily_login, routes::daily_quest, routes::friends,   routes::free_chip_v2,
                              routes::achievement, routes::message,     routes::top_player};
constexpr Route<> overlays[] = {routes::change_pass,       routes::update,    routes::setting,   routes::feedback,
                                routes::lobby_annoucement, routes::topup_new, routes::topup_iap, routes::gift_code};

/// Whatever is done from here on, frames included, counts for `place`.
void enter(Rig& rig, std::string_view place, const std::function<void()>& action) {
    // Named first, so that the frame which carries out the action is already charged to the new
    // place.
    rig.recordAs(std::string(place));
    rig.during(action);
}

// The place is charged from the request on, so building the screen and waiting for it count along
// with the stay.
void stayAt(Rig& rig, Visit visit, bool isOverlay) {
    enter(rig, visit.name, [&] { isOverlay ? rig.app.scenes.showOverlay(visit) : rig.app.scenes.gotoScene(visit); });
    rig.arriveAt(visit.name);
    if (visit.name == routes::cashout.name) {
        rig.paceInRealTime(true);  // While the pack is unpacked beside the frames.
        rig.require(rig.driver.waitForImage("card_20.png", 120'000), "the prizes' pictures");
        rig.paceInRealTime(false);
    }
    rig.driver.step(stay);
}

// Each return is charged to the lobby, so its figure covers the first arrival and all the returns
// of a tour.
void backToLobby(Rig& rig) {
    enter(rig, routes::main_game.name, [&] { rig.app.scenes.gotoScene(routes::main_game); });
    rig.arriveAt(routes::main_game.name);
}

void sitAt(Rig& rig, const server::Zone& zone) {
    // Leaves one seat for the player: two seats give one bot, four give three, and nine still give
    // three. It is set before the room is joined.
    rig.server.module<server::Rooms>().company = {.bots = std::min(zone.seats - 1, 3), .botOwns = true};
    const bool isSlot = zone.category == server::Category::Slot;
    enter(rig, fmt::format("{} {}", routes::table_chooser_cashout.name, zone.name), [&] {
        rig.app.client.subscribeLobby(zone.id);
        rig.app.scenes.gotoScene(
            routes::table_chooser_cashout({.zoneId = zone.id, .lobbyName = std::string(zone.name)}));
    });
    rig.driver.step(1500);

    // The zone's category decides both the currency and the scene: a slot is joined with gold and
    // awaited as ingame2, any other zone with koin and as ingame.
    const ChipType currency = isSlot ? ChipType::gold : ChipType::koin;
    const std::string_view table = isSlot ? routes::ingame2.name : routes::ingame.name;
    // front() needs stakesOf() to give at least one stake for this currency.
    enter(rig, fmt::format("{} {}", table, zone.name),
          [&] { rig.app.client.joinRoom(server::stakesOf(zone, currency).front(), currency); });
    // Waits for the plain scene name, since the zone's name belongs only to the place.
    rig.arriveAt(table);
    rig.driver.step(4 * stay);
}

void tour(Rig& rig) {
    installScreens(rig.app);
    // The start-up decodes the pictures beside the frames, as fast as it can but no faster than real time.
    rig.paceInRealTime(true);
    enter(rig, routes::splash.name, [&] { startUp(rig.app); });
    rig.require(rig.driver.waitForScene(routes::login.name, 120'000), "the login");
    // The place changes once the login is found, so the frames that led to it count for the
    // splash.
    rig.recordAs(std::string(routes::login.name));
    rig.driver.step(stay);
    rig.paceInRealTime(false);
    rig.driver.tapImage("btn_quickLogin");
    rig.recordAs(std::string(routes::main_game.name));
    rig.arriveAt(routes::main_game.name);
    rig.during([&] { rig.app.scenes.hideOverlay(); });
    rig.driver.step(1000);

    // Returning to the lobby after each visit lets every screen open from the same scene.
    for (const Route<> scene : scenes) {
        stayAt(rig, scene, false);
        backToLobby(rig);
    }
    for (const Route<> overlay : overlays) {
        stayAt(rig, overlay, true);
        backToLobby(rig);
    }
    stayAt(rig, routes::main_game_bak({.lobby = "PHOM"}), false);
    // There is no return to the lobby before this one, so the overlay is requested over
    // main_game_bak.
    stayAt(rig, routes::send_mess({}), true);
    backToLobby(rig);
    for (const MiniGame game : {MiniGame::taiXiu, MiniGame::miniPoker, MiniGame::luckySpin}) {
        enter(rig, fmt::format("mini-game {}", static_cast<int>(game)), [&] { rig.app.state<MiniGames>().open(game); });
        rig.driver.step(stay);
    }
    rig.during([&] { rig.app.state<MiniGames>().destroyAll(); });
    for (const server::Zone& zone : server::zones()) {
        sitAt(rig, zone);
        backToLobby(rig);
    }
    rig.recordAs("");
}

/// Each tour runs on a fresh installation. A machine shared with other work stalls a frame now and then, so a place's
/// figure is the median of its longest frames over the tours.
void tourOfEveryScreen(benchmark::State& state) {
    constexpr int tours = 3;
    std::map<std::string, std::vector<double>> longest;
    failOnThrow(state, [&] {
        for ([[maybe_unused]] auto once : state) {
            for (int run = 0; run < tours; ++run) {
                // Made anew for each run and destroyed at its end, so the next tour gets another
                // folder, server and app.
                Rig rig;
                tour(rig);
                for (const auto& [place, times] : rig.recorded()) longest[place].push_back(std::ranges::max(times));
            }
        }
    });
    // After a throw `longest` may hold only some of the tours, so no figure is drawn from it.
    if (state.error_occurred()) return;

    std::string slowestPlace;
    double slowest = 0;
    for (auto& [place, times] : longest) {
        std::ranges::sort(times);
        // Longest frames of 9, 41 and 12 ms sort to 9, 12, 41, and index 3 / 2 = 1 picks 12, so
        // one stalled tour does not set the figure.
        const double median = times[times.size() / 2];
        fmt::print(stderr, "{:>46}  {:7.2f} ms\n", place, median);
        // On a tie the place that comes first in the map's order stays.
        if (median > slowest) slowest = median, slowestPlace = place;
    }
    state.counters["longest_own_ms"] = slowest;
    state.SetLabel(slowestPlace);
}

// One iteration already holds all the tours; without the fixed count the library would choose how
// often to repeat them.
BENCHMARK(tourOfEveryScreen)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vemora::bench
