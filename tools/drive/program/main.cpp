/*
 * Runs the whole client without a window and lets standard input steer it. It builds a headless
 * platform, puts real network and HTTP services behind a watcher, and starts the app on a manual
 * clock. Each frame moves that clock by one frame's length, and sleeps for as long in real time
 * only while an answer is awaited. Commands are then served until the input or the app ends.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/app.h"
#include "base/clock.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/program/watched_traffic.h"
#include "drive/serving/serve_commands.h"
#include "engine/engine.h"
#include "launch/options.h"
#include "net/velt_client.h"
#include "platform/desktop/services/curl_http.h"
#include "platform/desktop/services/desktop_device.h"
#include "platform/desktop/services/tcp_network.h"
#include "platform/headless/headless_platform.h"
#include "screens/install.h"
#include "screens/start_up.h"

namespace vemora {
namespace {

void run(const LaunchOptions& options) {
    // Declared first and so destroyed last, after the platform and the app that may keep files in
    // it.
    const TemporaryFolder scratch;
    HeadlessPlatform system(options.window.value_or(Size{1280, 720}),
                            options.folders.value_or(Folders::under(scratch.path())));
    system.device.details = DesktopDevice(system.files).info();
    TcpNetwork network;
    CurlHttp http;
    WatchedTraffic traffic(network, http);
    // Starts at the real date but then moves only with the frames.
    ManualClock clock(SystemClock().epochMillis());

    App app(system.with(traffic, traffic, clock), options.config);
    installScreens(app);
    startUp(app);

    std::int64_t frames = 0;
    Driver driver(app.engine, system.canvas, [&] {
        // Waiting for a server takes real time. Without the sleep, thousands of driven
        // milliseconds could pass before an answer arrives and set off the client's timeouts.
        if (traffic.isAwaitingAnswer())
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(Engine::frameTime));
        advanceByFrame(clock, ++frames);
        app.engine.step();
    });
    serveCommands(app, driver, system, std::cin, std::cout, std::cerr);
}

}  // namespace
}  // namespace vemora

int main(int argc, char** argv) try {
    // Writing to a pipe or socket that the other end has closed then fails with an error, where
    // the signal would end the process.
    std::signal(SIGPIPE, SIG_IGN);
    const vemora::Program program{
        "vemora-drive", "The client without a window, steered from standard input.",
        "Commands, one a line, each answered with a line of JSON:\n" + vemora::commandHelp() +
            "\nTime moves only with the commands. Without --data-dir, every run is a fresh installation."};
    const auto options = vemora::readOptions(program, argc, argv, std::cout, std::cerr);
    // An exit code in place of options means that there is nothing to run.
    if (const int* exitCode = std::get_if<int>(&options)) return *exitCode;
    vemora::run(std::get<vemora::LaunchOptions>(options));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "vemora-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
