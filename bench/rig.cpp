#include "bench/rig.h"

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "app/config.h"
#include "engine/engine.h"
#include "engine/scenes.h"
#include "kit/glyphs.h"
#include "screens/install.h"
#include "screens/lobby/zone_tile.h"
#include "screens/routes.h"
#include "screens/start_up.h"

namespace vemora::bench {
namespace {

template <typename Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Config seededConfig(const Files& files) {
    Config config = loadConfig(files);
    config.seed = 1;
    return config;
}

}  // namespace

double residentMegabytes() {
    double allPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

void failOnThrow(benchmark::State& state, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

Rig::Rig(Size window)
    : system_(window, Folders::under(folder_.path())),
      window_({.size = window, .isOffscreen = true}),
      emptyWindowMegabytes((canvas_.draw({}), residentMegabytes())),
      app({system_.window, canvas_, system_.fonts, system_.audio, server.network, server.http, system_.files,
           system_.secrets, system_.device, clock_, system_.log},
          seededConfig(system_.files)),
      driver(app.engine, system_.canvas, [this] { runFrame(); }) {
    require(canvas_.isReady(), "a renderer");
    driver.patience = patience;
    driver.onMiss = [](const std::string& complaint) { throw std::runtime_error(complaint); };
}

void Rig::require(bool condition, std::string_view what) const {
    if (!condition) throw std::runtime_error(fmt::format("Expected {}. {}", what, driver.describe()));
}

void Rig::arriveAt(std::string_view scene) {
    require(driver.waitForScene(scene, 120'000), scene);
    driver.step(1600);
    draw();
}

void Rig::logIn() {
    installScreens(app);
    // The start-up decodes the pictures beside the frames, and waits for them by frames.
    paceInRealTime(true);
    startUp(app);
    arriveAt(routes::login.name);
    paceInRealTime(false);
    driver.tapImage("btn_quickLogin");
    arriveAt(routes::main_game.name);
    app.scenes.hideOverlay();
    driver.step(1000);
}

void Rig::openChooser(int zoneId) {
    // The tiles' icons come beside the frames; only once those on show are there does a missing one lie off the screen.
    const auto haveIcons = [this] {
        return std::ranges::all_of(driver.findAll<lobby::ZoneTile>(), &lobby::ZoneTile::hasPicture);
    };
    const bool wasPaced = std::exchange(isPaced_, true);
    require(driver.waitFor(haveIcons, patience), "the zones' icons");
    isPaced_ = wasPaced;
    const auto icon = fmt::format("icon_lobby_{}.png", zoneId);
    const auto tile = driver.findImage(icon);
    if (!tile || tile->node->stageBounds().right > 1000) driver.drag({900, 410}, {300, 410});
    driver.step(400);
    driver.tapImage(icon);
    arriveAt(routes::table_chooser_cashout.name);
}

void Rig::sitDown(int zoneId) {
    if (!app.scenes.isCurrent(routes::table_chooser_cashout)) openChooser(zoneId);
    driver.tapText("Bàn Xu");
    driver.step(1000);
    driver.tapText("1.000");
    arriveAt(routes::ingame.name);
}

void Rig::leaveTable() {
    driver.tapText(glyphs::back);
    arriveAt(routes::table_chooser_cashout.name);
}

void Rig::recordAs(std::string place) {
    place_ = std::move(place);
    driver.handlingTime = 0;
}

void Rig::during(const std::function<void()>& action) {
    driver.handlingTime += millisecondsOf(action);
}

void Rig::runFrame() {
    if (isPaced_ || driver.isBeingPatient())
        std::this_thread::sleep_until(frameBegan_ + std::chrono::microseconds(16'667));
    frameBegan_ = std::chrono::steady_clock::now();
    tickServer();
    // As the client's own loop does, a frame ends by uploading one picture that was decoded in the background.
    if (place_.empty()) {
        app.engine.step();
        return canvas_.uploadPrefetched();
    }
    const double handling = std::exchange(driver.handlingTime, 0);
    const auto start = std::chrono::steady_clock::now();
    recorded_[place_].push_back(handling + millisecondsOf([this] {
                                    app.engine.step();
                                    app.engine.paint();
                                    canvas_.uploadPrefetched();
                                }));
    if (std::getenv("VEMORA_TRACE") && recorded_[place_].back() > 8)
        fmt::print(stderr, "SLOW {} {:.1f} at {:.6f}\n", place_, recorded_[place_].back(),
                   std::chrono::duration<double>(start.time_since_epoch()).count());
}

void Rig::tickServer() {
    advanceByFrame(clock_, ++frames_);
    server.tick();
    server.http.answerPending();
}

// Drawing is queued; reading a pixel back makes the time include it.
void Rig::waitForTheGpu() {
    const SDL_Rect corner{0, 0, 1, 1};
    Rgba pixel;
    SDL_RenderReadPixels(SDL_GetRenderer(window_.handle()), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void Rig::draw() {
    app.engine.render();
    waitForTheGpu();
}

void Rig::measure(double time, FrameTimes& times) {
    for (const double end = app.engine.now() + time; app.engine.now() < end;) {
        tickServer();
        const DrawList* list = nullptr;
        times.own.push_back(millisecondsOf([&] {
            app.engine.step();
            list = &app.engine.paint();
        }));
        const auto present = [&] {
            canvas_.forgetWhatWasDrawn();  // Every pixel, as in a busy scene.
            canvas_.draw(*list);
            waitForTheGpu();
        };
        times.whole.push_back(times.own.back() + millisecondsOf(present));
        times.replay.push_back(millisecondsOf(present));
    }
}

}  // namespace vemora::bench
