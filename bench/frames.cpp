// The time of a frame in the engine's stress case and in the three busiest scenes.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "base/random.h"
#include "bench/rig.h"
#include "engine/engine.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/pictures.h"
#include "engine/scenes.h"
#include "kit/avatar.h"
#include "net/velt_client.h"
#include "screens/routes.h"
#include "screens/table/table.h"
#include "screens/table_params.h"
#include "server/rooms/rooms.h"

namespace vemora::bench {
namespace {

constexpr int tienLenZone = 7, liengZone = 15, bauCuaZone = 20, slotZone = 21;

double percentile(std::vector<double> times, double share) {
    std::ranges::sort(times);
    return times.at(static_cast<std::size_t>(share * static_cast<double>(times.size() - 1)));
}

/// Runs the script once and reports the frames that it measured.
void frames(benchmark::State& state, void (*script)(Rig&, FrameTimes&)) {
    failOnThrow(state, [&] {
        Rig rig;
        FrameTimes times;
        for ([[maybe_unused]] auto once : state) script(rig, times);

        const auto sum = [](const std::vector<double>& all) { return std::reduce(all.begin(), all.end()); };
        state.counters["frames"] = static_cast<double>(times.own.size());
        state.counters["own_median_ms"] = percentile(times.own, 0.5);
        state.counters["own_p99_ms"] = percentile(times.own, 0.99);
        state.counters["whole_median_ms"] = percentile(times.whole, 0.5);
        state.counters["whole_by_replay"] = sum(times.whole) / sum(times.replay);
    });
}

void thousandSprites(Rig& rig, FrameTimes& times) {
    Random& random = rig.app.random;
    const Picture chip = rig.app.assets.frame("button", "chip_1000");
    for (int i = 0; i < 1000; ++i) {
        auto& image = rig.app.engine.stage().add<Image>({.picture = chip, .size = {40, 40}, .at = {CX, CY}});
        image.tweenTo({.x = random.real(0, 2 * CX),
                       .y = random.real(0, 2 * CY),
                       .rotation = 720,
                       .alpha = 0.5,
                       .time = 5000,
                       .easing = Easing::inOutCubic});
    }
    rig.measure(5000, times);
}

void nineSeatLiengPayout(Rig& rig, FrameTimes& times) {
    rig.server.module<server::Rooms>().company = {.bots = 8, .botOwns = false};
    rig.logIn();
    rig.sitDown(liengZone);

    // Shared, since the filter stays with the rig should the script end early.
    const auto isSettling = std::make_shared<bool>(false);
    rig.server.network.filter = [isSettling](const server::Message& message) {
        *isSettling |= !message.isAnswer && message.payload.contains("pots");
        return true;
    };
    rig.driver.tapText("Bắt đầu");
    rig.require(rig.driver.waitFor([&] { return *isSettling; }, 300'000), "the pots");
    rig.draw();
    rig.measure(7000, times);
    rig.server.network.filter = nullptr;
}

void bauCuaWithFullDoors(Rig& rig, FrameTimes& times) {
    rig.logIn();
    rig.openChooser(bauCuaZone);
    rig.driver.tapImage("icon_room_koin.png");
    rig.arriveAt(routes::ingame.name);
    rig.require(rig.driver.waitForText("Mở bát", 60'000) && rig.driver.waitForText("HỦY CƯỢC", 60'000), "a new round");

    for (int bet = 0; bet < 120; ++bet) {
        rig.driver.tap({412 + 288 * (bet % 3), 287});
        rig.measure(100, times);
    }
    rig.require(rig.driver.waitForText("Mở bát", 60'000), "the result");
    rig.measure(8000, times);
}

void slotChipShower(Rig& rig, FrameTimes& times) {
    rig.logIn();
    rig.openChooser(slotZone);
    rig.driver.tapImage("794_0");
    rig.arriveAt(routes::ingame2.name);

    rig.server.dealer.fixNextRoll("slot", std::vector(15, 1));
    rig.driver.tapImage("slot_btn_spin_nor");
    rig.driver.step(4500);
    rig.measure(6000, times);
}

/// A hostile server's burst of one-card plays, as many as the argument says, at a full table of Tiến lên: the frames of
/// the two seconds after it, and the memory held at their worst.
void tienLenBurstOfPlays(benchmark::State& state) {
    failOnThrow(state, [&] {
        Rig rig;
        FrameTimes times;
        double peak = 0, before = 0;
        for ([[maybe_unused]] auto once : state) {
            rig.server.module<server::Rooms>().company = {.bots = 3, .botOwns = false};
            rig.logIn();
            // Past the sub-lobby of the family.
            rig.app.client.subscribeLobby(tienLenZone);
            rig.app.scenes.gotoScene(routes::table_chooser_cashout({.zoneId = tienLenZone, .lobbyName = "TLMNDL"}));
            rig.arriveAt(routes::table_chooser_cashout.name);
            rig.app.client.joinRoom(1000, ChipType::koin);
            rig.arriveAt(routes::ingame.name);
            rig.driver.tapText("Bắt đầu");
            rig.driver.step(2000);
            const server::Account& player = *rig.server.accounts.find(rig.app.player.userId);
            const Value play = Value::object(
                {{"userId", player.id + 1}, {"cards", Value::array({Value::object({{"card", 5}, {"face", 4}})})}});
            before = residentMegabytes();
            for (int count = 0; count < state.range(0); ++count) {
                rig.server.notify(player, net::GameNotifyCode::SUBMIT_TURN, play);
            }
            for (int frame = 0; frame < 120; ++frame) {
                rig.measure(Engine::frameTime, times);
                peak = std::max(peak, residentMegabytes());
            }
        }
        state.counters["own_max_ms"] = *std::ranges::max_element(times.own);
        state.counters["own_median_ms"] = percentile(times.own, 0.5);
        state.counters["whole_max_ms"] = *std::ranges::max_element(times.whole);
        state.counters["peak_megabytes_more"] = peak - before;
    });
}

/// A hostile server that gives the eight other seats of a full Liêng table new players every second, each with a
/// profile picture of 2048 by 2048 pixels: the frames of the five seconds, in real time, as the client's own loop has
/// them, so that the pictures are fetched and decoded.
void nineSeatsOfNewPictures(benchmark::State& state) {
    failOnThrow(state, [&] {
        Rig rig;
        for ([[maybe_unused]] auto once : state) {
            rig.server.module<server::Rooms>().company = {.bots = 8, .botOwns = false};
            rig.logIn();
            rig.sitDown(liengZone);
            const auto stripes = [](double x, double y) {
                return static_cast<int>((x + y) * 2) % 2 ? Color::rgb(240, 200, 90) : Color::rgb(120, 20, 50);
            };
            const std::string picture = server::WebReply::png(2048, 2048, stripes).body;
            rig.server.http.replace("/picture", {200, picture});
            state.counters["picture_kilobytes"] = static_cast<double>(picture.size()) / 1000;

            const auto& table = dynamic_cast<table::Table&>(*rig.app.scenes.current());
            const server::Account& player = *rig.server.accounts.find(rig.app.player.userId);
            rig.paceInRealTime(true);
            rig.recordAs("seats");
            for (int second = 0; second < 5; ++second) {
                Value users = Value::array({Value::object({{"id", player.id},
                                                           {"displayName", "Tôi"},
                                                           {"seatOrder", table.seats.mine().seatOrder},
                                                           {"koin", table.seats.mine().user.koin}})});
                for (const table::Seat* seat : table.seats.others()) {
                    const auto id = static_cast<std::int64_t>(1'000'000 + second * 100 + seat->pos);
                    users.push(Value::object({{"id", id},
                                              {"displayName", fmt::format("Khách {}", id)},
                                              {"faceBookId", std::to_string(id)},
                                              {"seatOrder", seat->seatOrder},
                                              {"koin", 100'000}}));
                }
                rig.server.notify(player, net::NotifyCode::JOIN_ROOM, Value::object({{"users", users.dump()}}));
                rig.driver.step(1000);
                const Pictures& pictures = rig.app.engine.pictures();
                rig.require(pictures.keptDownloads() <= Pictures::mostKeptDownloads &&
                                pictures.keptDownloadPixels() <= Pictures::mostKeptDownloadPixels,
                            "the decoded pictures kept within their bounds");
            }
            rig.recordAs("");
            const auto showPictures = [&table] {
                return std::ranges::all_of(table.seats.others(),
                                           [](const table::Seat* seat) { return seat->avatar().showsSocialPicture(); });
            };
            rig.require(rig.driver.waitFor(showPictures, Rig::patience), "the last players' pictures");
            rig.paceInRealTime(false);
        }
        const std::vector<double>& own = rig.recorded().at("seats");
        state.counters["frames"] = static_cast<double>(own.size());
        state.counters["own_max_ms"] = *std::ranges::max_element(own);
        state.counters["own_p99_ms"] = percentile(own, 0.99);
        state.counters["own_median_ms"] = percentile(own, 0.5);
    });
}

BENCHMARK(tienLenBurstOfPlays)->Arg(800)->Arg(1600)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(frames, thousandSprites, thousandSprites)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(frames, nineSeatLiengPayout, nineSeatLiengPayout)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(frames, bauCuaWithFullDoors, bauCuaWithFullDoors)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(frames, slotChipShower, slotChipShower)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(nineSeatsOfNewPictures)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vemora::bench
