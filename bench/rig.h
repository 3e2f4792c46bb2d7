#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "base/clock.h"
#include "drive/driver.h"
#include "engine/screen_area.h"
#include "platform/desktop/sdl_canvas.h"
#include "platform/desktop/sdl_window.h"
#include "platform/headless/headless_platform.h"
#include "server/in_process_server.h"

namespace vemora::bench {

/// Milliseconds, one entry a frame.
struct FrameTimes {
    std::vector<double> own;     ///< Stepping, and building the draw list.
    std::vector<double> whole;   ///< That, and drawing it.
    std::vector<double> replay;  ///< Drawing the same list again, and nothing else.
};

double residentMegabytes();

/// Does a benchmark's work. What it throws, such as a step of its script that did not lead where it should, fails the
/// benchmark with the reason, and the run goes on to the next.
void failOnThrow(benchmark::State& state, const std::function<void()>& work);

/// The real client on a real OpenGL canvas, against the local server, whose time is never counted.
class Rig {
public:
    /// With a window of this many pixels.
    explicit Rig(Size window = designSize);

    /// How long a script waits, in real time as a player does, for what it taps or for the pictures that a screen takes
    /// beside the frames.
    static constexpr double patience = 10'000;

    /// Throws when a step of a script has not led where it should, as a tap does that finds nothing to aim at.
    void require(bool condition, std::string_view what) const;

    void logIn();
    void openChooser(int zoneId);
    void sitDown(int zoneId);
    void leaveTable();
    void arriveAt(std::string_view scene);

    /// Runs and draws frames for so many milliseconds of game time.
    void measure(double time, FrameTimes& times);
    void draw();

    /// From now on the own time of every frame that the driver runs, with the gestures' events before it, is timed
    /// and charged to `place`; an empty place ends that.
    void recordAs(std::string place);
    /// From now on, or no longer, a frame lasts at least 1/60 s of real time, as in the client's own loop, so that
    /// what is decoded beside the frames keeps the pace that it has there. So do the frames of a tap's wait.
    void paceInRealTime(bool isPaced) { isPaced_ = isPaced; }
    /// Does what a handler would, as part of the next frame.
    void during(const std::function<void()>& action);
    /// The own times of the recorded frames, by place.
    const std::map<std::string, std::vector<double>>& recorded() const { return recorded_; }

private:
    void runFrame();
    void tickServer();
    void waitForTheGpu();

    TemporaryFolder folder_;
    HeadlessPlatform system_;
    SdlWindow window_;
    SdlCanvas canvas_{window_};
    ManualClock clock_;
    std::int64_t frames_ = 0;
    std::string place_;
    bool isPaced_ = false;
    std::chrono::steady_clock::time_point frameBegan_;
    std::map<std::string, std::vector<double>> recorded_;

public:
    server::InProcessServer server{clock_};
    const double emptyWindowMegabytes;
    App app;
    Driver driver;
};

}  // namespace vemora::bench
