/*
 * Starts the desktop client and drives its frames. main() reads the options, run() creates the
 * window, the canvas and the platform services, and play() builds the App on them and enters the
 * frame loop. The loop handles waiting events, makes the engine steps that are due, draws once and
 * sleeps until the next step. An exception inside the loop is reported through the App, and one
 * from elsewhere reaches the handler of main().
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>
#include <utility>

#include "app/app.h"
#include "base/clock.h"
#include "engine/screen_area.h"
#include "launch/frame_pacer.h"
#include "launch/options.h"
#include "platform/desktop/desktop_fonts.h"
#include "platform/desktop/sdl_canvas.h"
#include "platform/desktop/sdl_window.h"
#include "platform/desktop/services/console_log.h"
#include "platform/desktop/services/curl_http.h"
#include "platform/desktop/services/desktop_device.h"
#include "platform/desktop/services/keyring.h"
#include "platform/desktop/services/sdl_audio.h"
#include "platform/desktop/services/tcp_network.h"
#include "screens/install.h"
#include "screens/start_up.h"

namespace vemora {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr auto timeForErrorReport = 1s;
/// The wait before the splash counts from the launch, but a slow start must leave time for the first web answers.
constexpr auto longestHeadStart = 400ms;
// Set during static initialisation, before main() runs, so it covers the reading of options and
// the opening of the window.
const Steady::time_point launched = Steady::now();

void runFrames(Engine& engine, SdlWindow& window, SdlCanvas& canvas) {
    FramePacer pacer;
    // Picks the later of the two times. After a start of 150 ms the first pass counts 150 ms;
    // after one of 2 s it counts only 400 ms.
    for (auto last = std::max(launched, Steady::now() - longestHeadStart); !engine.isExiting();) {
        while (const auto event = window.pollEvent()) {
            // A driver may drop the buffers of a minimised window, and with them the picture that a frame builds on.
            if (const auto* system = std::get_if<SystemEvent>(&*event);
                system && *system == SystemEvent::applicationOpen) {
                // The canvas must forget first, so that the redraw does not build on a picture
                // that may be gone.
                canvas.forgetWhatWasDrawn();
                engine.handle(RedrawEvent{});
            }
            // A frame that shows only what it changed would leave the rest of an exposed window empty.
            if (std::holds_alternative<RedrawEvent>(*event)) canvas.showEverything();
            engine.handle(*event);
        }
        const auto now = Steady::now();
        // exchange() hands out the previous time and stores the new one in one go. Time spent on
        // events and drawing is thus counted in the next pass and not lost.
        const int steps = pacer.stepsAfter(Milliseconds(now - std::exchange(last, now)).count());
        for (int step = 0; step < steps; ++step) engine.step();
        // Several steps made at once share one drawing, and a pass woken early by an event draws
        // nothing.
        if (steps > 0) engine.render();
        canvas.uploadPrefetched();

        // Nothing is left to wait for when drawing has already waited for the display.
        const double idle = pacer.timeToNextStep() - Milliseconds(Steady::now() - now).count();
        // Rounded up, because a wait of 0.3 ms cut to 0 would spin through passes with no step
        // due.
        if (idle > 0) window.waitForEvent(static_cast<int>(std::ceil(idle)));
    }
}

void reportUnhandled(App& app, const std::exception& error) {
    // A C++ exception carries no stack here.
    app.reportUnhandled(error.what(), "");
    // Without an address for reports there is nothing to wait for.
    if (app.config.errorReportUrl.empty()) return;
    app.engine.shutDown();
    // The frame loop has ended, so the HTTP service is polled from here to let its transfers move
    // on. The wait lasts the full second even if they finish sooner.
    for (const auto end = Steady::now() + timeForErrorReport; Steady::now() < end; std::this_thread::sleep_for(10ms)) {
        app.platform.http.poll();
    }
}

int play(const Platform& platform, SdlWindow& window, SdlCanvas& canvas, const Config& config) {
    // Built outside the try block, since the handler needs the App. An exception from its
    // constructor therefore goes on to main().
    App app(platform, config);
    try {
        installScreens(app);
        startUp(app);
        runFrames(app.engine, window, canvas);
    } catch (const std::exception& error) {
        reportUnhandled(app, error);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

int run(const LaunchOptions& options) {
    SdlWindow window({.title = "Vemora", .size = options.window.value_or(Size()), .shape = designSize});
    SdlCanvas canvas(window);
    // Checked before the services are created, so a failure to open leaves nothing else to undo.
    // The message tells a missing window from a missing renderer.
    if (!canvas.isReady()) {
        std::cerr << "vemora: cannot open a window: " << (window.isOpen() ? "no renderer" : window.failure()) << '\n';
        return EXIT_FAILURE;
    }
    ConsoleLog log(options.config.client_config.isLog);
    log.log(canvas.describe());
    canvas.logTo(log);
    DesktopFiles files(options.folders.value_or(Folders::standard()));
    window.setIcon(files.dataFolder() / options.config.client_config.imagePath / "app_icon.png");
    Keyring secrets(files.documentsFolder());
    DesktopFonts fonts(files.dataFolder() / "fonts", log);
    SdlAudio audio;
    TcpNetwork network;
    CurlHttp http;
    DesktopDevice device(files);
    SystemClock clock;
    // The services are locals of run() and the App is a local of play(), so the App is gone before
    // any of them is destroyed.
    return play({window, canvas, fonts, audio, network, http, files, secrets, device, clock, log}, window, canvas,
                options.config);
}

}  // namespace
}  // namespace vemora

// The try block spans the whole function: exceptions from reading the options or creating the
// services also end in one line and a failure status.
int main(int argc, char** argv) try {
    // On POSIX, writing to a connection that the other side has closed raises SIGPIPE, which ends
    // the process by default. Ignored, it leaves the write to fail with an error instead.
    std::signal(SIGPIPE, SIG_IGN);
    const auto options =
        vemora::readOptions({"vemora", "Vietnamese card, dice and slot games."}, argc, argv, std::cout, std::cerr);
    // An int means that everything to be said has been written: 0 after help, the version or a
    // passed check, 2 after a mistake.
    if (const int* exitCode = std::get_if<int>(&options)) return *exitCode;
    // Comes after the options, so that --help, --version and --check also work in a build without
    // the login.
    if (!vemora::buildsTheLogin()) {
        // Nothing past the splash could be reached.
        std::cerr << "vemora: this build leaves out the account area, whose login every game begins with; build it "
                     "with the account area (-DVEMORA_AREAS=all, or a list that names account)\n";
        return EXIT_FAILURE;
    }
    return vemora::run(std::get<vemora::LaunchOptions>(options));
} catch (const std::exception& error) {
    std::cerr << "vemora: " << error.what() << '\n';
    return EXIT_FAILURE;
}
