/*
 * Checks tweens, easings, timers and sprites against the engine's own clock, which moves on only
 * as driver.step() is told, in milliseconds. That makes the moments exact: a test places itself
 * inside or just past a delay or a period and reads the node there.
 */
#include "engine/engine_fixture.h"
#include "engine/pictures.h"
#include "engine/sprite.h"
#include "engine/tweens.h"

namespace vemora {
namespace {

using testing::ElementsAre;
using Time = EngineTest;

TEST_F(Time, ATweenReadsItsStartWhenTheDelayEndsAndTakesHalfASecond) {
    auto& node = square(stage, {0, 0});
    // The x of 100 set after this call is the start: at 350 ms the tween is 250 into its 500,
    // halfway from 100 to 300. A start read at the call would give 150.
    node.tweenTo({.x = 300, .width = 200, .delay = 100, .onComplete = [&] { events.push_back("done"); }});
    node.x = 100;
    driver.step(350);
    EXPECT_NEAR(node.x, 200, 1e-6);
    EXPECT_NEAR(node.width(), 150, 1e-6);
    driver.step(250);
    EXPECT_EQ(node.x, 300);
    EXPECT_THAT(events, ElementsAre("done"));
}

TEST_F(Time, TweenFromJumpsAtOnceAndACancelledTagStopsOnlyItsOwn) {
    auto& node = square(stage);
    node.tweenFrom({.scale = 3, .time = 100, .delay = 100});
    // Cancelling must neither finish the tween nor call onComplete, so x stays at the square's own
    // 100.
    node.tweenTo({.x = 0, .tag = "spin", .onComplete = [] { ADD_FAILURE(); }});
    EXPECT_EQ(node.yScale, 3);
    engine.tweens().cancel("spin");
    driver.step(600);
    EXPECT_EQ(node.yScale, 1);
    EXPECT_EQ(node.x, 100);
}

TEST_F(Time, ANodeMovesOnlyWhileATweenCarriesIt) {
    auto& node = square(stage);
    node.tweenTo({.x = 300, .time = 200, .delay = 100});
    node.tweenTo({.alpha = 0.5, .time = 1000});
    EXPECT_FALSE(engine.tweens().isMoving(node)) << "while it waits for its delay";
    driver.step(150);
    EXPECT_TRUE(engine.tweens().isMoving(node));
    EXPECT_FALSE(engine.tweens().isMoving(stage)) << "its parent stays";
    // At 350 ms the move has been over since 300, while the fade runs on to 1000.
    driver.step(200);
    EXPECT_FALSE(engine.tweens().isMoving(node)) << "a fade carries it nowhere";
}

TEST(Easings, RunFromNoughtToOneWithoutAJump) {
    for (int kind = 0; kind <= static_cast<int>(Easing::outBounce); ++kind) {
        for (int i = 0; i < 1000; ++i) {
            // Neighbouring steps are a thousandth apart, so this bounds the slope at 10. The end
            // values are not compared here.
            ASSERT_NEAR(ease(Easing(kind), i / 1000.0), ease(Easing(kind), (i + 1) / 1000.0), 0.01)
                << kind << " at " << i;
        }
    }
    EXPECT_GT(ease(Easing::outBack, 0.7), 1);
}

TEST_F(Time, ARepeatingTimerMayChangeItsDelayAndCancelItself) {
    std::vector<long> firings;
    stage.every(100, [&](Timer& timer) {
        firings.push_back(std::lround(engine.now()));
        // A new delay counts from the current firing: 100, then 200 more, then 300 more.
        timer.delay += 100;
        if (timer.count == 3) timer.cancel();
    });
    int ticks = 0;
    stage.every(
        33, [&](Timer&) { ++ticks; }, 100);
    // 100 periods of 33 ms end exactly here, so a tick lost to rounding would show.
    driver.step(3300);
    EXPECT_THAT(firings, ElementsAre(100, 300, 600));
    EXPECT_EQ(ticks, 100) << "a period that is no multiple of the frame must not drift";
    EXPECT_EQ(driver.stats().timers, 0U);
}

TEST_F(Time, ASpriteLoopsOrRestsOnItsLastPicture) {
    const auto sheet = engine.pictures().sheet("img_v3/highlight_efx.png");
    auto& sprite = stage.add<Sprite>(
        {.sequences = {{"loop", {{sheet, 1}, {sheet, 2}}, 400}, {"once", {{sheet, 3}, {sheet, 4}}, 200, 1}}});
    sprite.play();
    // 250 ms into the second round of 400, with 200 for each of the two pictures.
    driver.step(650);
    EXPECT_EQ(sprite.picture().number, 2);
    sprite.setSequence("once");
    sprite.play();
    driver.step(1000);
    EXPECT_EQ(sprite.picture().number, 4);
    EXPECT_FALSE(sprite.isPlaying());
}

}  // namespace
}  // namespace vemora
