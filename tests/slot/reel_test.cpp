/*
 * Runs reels tick by tick with a fixed random seed and compares the places of their rings with
 * exact positions and faces. A run goes startRun, some moving calls, setResult, then moving until
 * isMoving turns false. The first two tests reuse one reel for run after run, so state left over
 * from one would show in the next.
 */
#include "rules/reel.h"

#include <gmock/gmock.h>

namespace vemora::rules {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The cap of 100 ends the loop for a reel that does not rest; the exact tick count then fails
// instead of the test hanging.
int ticksUntilRest(Reel& reel) {
    int ticks = 0;
    for (; reel.isMoving() && ticks < 100; ++ticks) reel.moving();
    return ticks;
}

/// The y and face of every sharp place from `top` to `bottom`, in that order.
std::map<double, int> facesBetween(const Reel& reel, double top, double bottom) {
    std::map<double, int> faces;
    for (const auto& place : reel.ring()) {
        if (place.y >= top && place.y <= bottom && !place.isPassing) faces[place.y] = place.face;
    }
    return faces;
}

TEST(Reel, SymbolsBounceAndRestOnTheResultWheneverItComes) {
    Random random(1);
    Reel reel(symbolReel, random);
    for (int runTime = 0; runTime < 40; ++runTime) {
        reel.startRun();
        for (int tick = 0; tick < runTime; ++tick) reel.moving();
        const int top = 1 + runTime % 7;
        reel.setResult(std::array{top, 5, 7});
        EXPECT_EQ(ticksUntilRest(reel), 22) << runTime;
        EXPECT_THAT(facesBetween(reel, 0, 400), ElementsAre(Pair(5.5, top), Pair(165.5, 5), Pair(325.5, 7))) << runTime;
    }
}

TEST(Reel, ACardStopsAtTheNextTick) {
    Random random(1);
    Reel reel(cardReel, random);
    for (int runTime = 1; runTime < 40; ++runTime) {
        reel.startRun();
        for (int tick = 0; tick < runTime; ++tick) reel.moving();
        reel.setResult(std::array{runTime});
        EXPECT_EQ(ticksUntilRest(reel), 1) << runTime;
        EXPECT_THAT(facesBetween(reel, 1, 440), ElementsAre(Pair(220, runTime)));
    }
}

TEST(Reel, SpeedsUpToItsLimitAndKeepsTheRingTogether) {
    Random random(1);
    Reel reel(symbolReel, random);
    reel.startRun();
    std::set<int> passing;
    for (int tick = 1; tick <= 500; ++tick) {
        const auto before = reel.ring();
        reel.startRun();  // Changes nothing.
        reel.moving();
        for (std::size_t index = 0; const auto& place : reel.ring()) {
            const double from = before[index++].y;
            // The step grows by 5 a tick and stays at 50 from tick 10 on. A place that began
            // beyond 480 goes back by 640 in the same tick: from 490 at tick 12 it comes to 490 +
            // 50 - 640 = -100.
            ASSERT_EQ(place.y - from, std::min(5 * tick, 50) - (from > 480 ? 640 : 0)) << tick;
            if (place.isPassing) passing.insert(place.face);
        }
    }
    EXPECT_THAT(passing, ElementsAre(1, 2, 3, 4, 5, 6));
}

}  // namespace
}  // namespace vemora::rules
