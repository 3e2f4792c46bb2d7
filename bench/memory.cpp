// Memory above an empty window's. Run it by itself, since a process keeps much of what it has freed.
#include <benchmark/benchmark.h>

#include "bench/rig.h"

namespace vemora::bench {
namespace {

void memoryOverTableVisits(benchmark::State& state) {
    constexpr int mauBinhZone = 13;
    failOnThrow(state, [&] {
        Rig rig;
        for ([[maybe_unused]] auto once : state) {
            rig.logIn();
            for (int visit = 1; visit <= 100; ++visit) {
                rig.sitDown(mauBinhZone);
                rig.leaveTable();
                if (visit != 1 && visit != 100) continue;
                state.counters["megabytes_after_" + std::to_string(visit)] =
                    residentMegabytes() - rig.emptyWindowMegabytes;
                if (visit == 1) state.counters["process_megabytes_after_1"] = residentMegabytes();
            }
            state.counters["empty_window_megabytes"] = rig.emptyWindowMegabytes;
        }
    });
}

BENCHMARK(memoryOverTableVisits)->Iterations(1)->Unit(benchmark::kSecond);

// A window of twice the design size or more takes the pictures at twice their pixels.
void memoryOfATableVisitAtTwiceTheDesignSize(benchmark::State& state) {
    constexpr int mauBinhZone = 13;
    failOnThrow(state, [&] {
        Rig rig({designSize.width * 2, designSize.height * 2});
        for ([[maybe_unused]] auto once : state) {
            rig.logIn();
            rig.sitDown(mauBinhZone);
            rig.leaveTable();
            state.counters["megabytes_after_1"] = residentMegabytes() - rig.emptyWindowMegabytes;
            state.counters["process_megabytes_after_1"] = residentMegabytes();
            state.counters["empty_window_megabytes"] = rig.emptyWindowMegabytes;
        }
    });
}

BENCHMARK(memoryOfATableVisitAtTwiceTheDesignSize)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vemora::bench
