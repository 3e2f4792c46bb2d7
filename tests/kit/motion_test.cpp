/*
 * Steps the clock through the kit's timed effects, checking what they show on the way and that
 * they clear themselves away. Nodes that remove themselves are held through `Weak`, which then
 * tests false where a plain reference would dangle. Times passed to the driver are milliseconds,
 * while the countdown bars take seconds. The date check at the end needs no app, only a clock set
 * by hand.
 */
#include <algorithm>
#include <ctime>
#include <filesystem>

#include "engine/shape.h"
#include "kit/chip_rain.h"
#include "kit/count_up_text.h"
#include "kit/date_range.h"
#include "kit/effects.h"
#include "kit/kavo_display_transition.h"
#include "kit/rect_timer.h"
#include "kit_fixture.h"

namespace vemora {
namespace {

using Motion = KitTest;
using testing::ElementsAre;

TEST_F(Motion, ACountUpOvershootsForOneTickAndSettlesOnItsTarget) {
    auto& amount = view.add<CountUpText>(app, {});
    amount.autoCountUp(31);
    ASSERT_TRUE(driver.waitFor([&] { return amount.value() == 32; }, 1000));
    driver.step(70);
    EXPECT_EQ(amount.text(), "31");
    EXPECT_FALSE(amount.isCounting());

    amount.setValue(5000);
    amount.autoCountUp(0);
    ASSERT_TRUE(driver.waitFor([&] { return amount.value() != 5000; }));
    // A tick covers 33 thousandths of the distance: 5000 / 1000 * 33 = 165.
    EXPECT_EQ(amount.value(), 5000 - 165);
    amount.autoCountUp(2'000'000'000);
    driver.step(1300);
    EXPECT_EQ(amount.text(), "2.000.000K");

    // The widest distance, from one end of the amounts to the other, in either direction.
    for (const Money from : {-maxMoney, maxMoney}) {
        amount.setValue(from);
        amount.autoCountUp(-from);
        ASSERT_TRUE(driver.waitFor([&] { return amount.value() != from; }));
        // The distance is twice `from`, so a tick is 66 thousandths of it. Dividing first keeps
        // the intermediate value smaller than `from` itself.
        EXPECT_EQ(amount.value(), from - from / 1000 * 66);
        driver.step(1300);
        EXPECT_EQ(amount.value(), -from);
    }
}

TEST_F(Motion, PictureDigitsSpellTheAmountAndRemoveThemselves) {
    EXPECT_EQ(covertTextToPic(view, app, 0), nullptr);
    Group* loss = covertTextToPic(view, app, -3000);
    EXPECT_EQ(loss->localBounds(), Box::at({}, {221, 50}));
    loss->setPosition({CX, CY});
    driver.step(3400);
    EXPECT_THAT(driver.images(),
                ElementsAre("char_minus_2", "char_3_2", "char_dot_2", "char_0_2", "char_0_2", "char_0_2"));
    // The digits remove themselves between 3400 and 4100, so `loss` must not be used after this
    // step.
    driver.step(700);
    EXPECT_EQ(view.numChildren(), 0u);
}

TEST_F(Motion, AnEffectRisesAndRemovesItsObject) {
    const Weak object = view.add<Rect>({.size = {10, 10}, .at = {0, 100}});
    setEffect(*object, 1000);
    EXPECT_EQ(object->xScale, 1.5);
    driver.step(1450);
    // Smaller y is higher up: the object has risen by more than 40 shortly before it goes.
    EXPECT_LT(object->y, 60);
    driver.step(100);
    EXPECT_FALSE(object);
}

TEST_F(Motion, AMarkerHopsFiveTimesRestsAndGoesOn) {
    auto& marker = view.add<Rect>({.size = {10, 10}, .at = {0, 100}});
    drawAttention(marker, app, kavo_display_transition::Type::jumping);
    const auto hopsWithin = [&](double time) {
        int hops = 0;
        // Counts the steps on which the marker is exactly at the top of a hop, 15 above where it
        // rests.
        for (const double end = app.engine.now() + time; app.engine.now() < end; driver.step()) hops += marker.y == 85;
        return hops;
    };
    EXPECT_EQ(hopsWithin(3000), 5);
    EXPECT_EQ(hopsWithin(700), 0);
    EXPECT_EQ(hopsWithin(700), 1);
}

TEST_F(Motion, AnAttentionAnimationLeavesNothingBehindWheneverItEnds) {
    const auto before = driver.stats();
    for (const double time : {100, 4500}) {  // In a step, and in the rest.
        auto& badge = view.add<Rect>({.size = {10, 10}});
        drawAttention(badge, app);
        auto& other = drawAttention(view.add<Rect>({.size = {10, 10}}), app);
        driver.step(time);
        // One animation ends because its object goes, the other because it is destroyed itself.
        // Both must bring the engine's counts back to where they were.
        badge.remove();
        other.destroy();
        driver.step(50);
        EXPECT_EQ(driver.stats(), before);
    }
}

TEST_F(Motion, ACountdownStartsPartWayAndEndsOnce) {
    const Weak bar = view.add<rect_timer>(app, {.time = 30, .currentTime = 10, .callback = note("x")});
    driver.step();
    // With 20 of 30 seconds left, the bar is two thirds of its full 136.
    EXPECT_NEAR(bar->timeLine().width(), 136 * 2 / 3.0, 0.2);
    EXPECT_NEAR(bar->timeLine().color.red, 1 / 3.0, 0.01);
    driver.step(19'900);
    // A tenth of a second would leave less than half a unit, but the bar never gets narrower than
    // 5 while it runs.
    EXPECT_NEAR(bar->timeLine().width(), 5, 0.2);
    driver.step(150);
    EXPECT_FALSE(bar);
    EXPECT_EQ(calls, "x");

    // A start before zero counts as zero, so the bar is full. Destroying it early still calls
    // back, and a second time does not.
    auto& early = view.add<rect_timer>(app, {.time = 30, .currentTime = -5, .callback = note("y")});
    EXPECT_EQ(early.timeLine().width(), 136);
    early.destroy();
    early.destroy();
    view.add<rect_timer>(app, {.time = 0, .callback = note("z")});
    driver.step();
    EXPECT_EQ(calls, "xyz");
}

TEST_F(Motion, AChipRainIsCappedAndClearsItselfAway) {
    const Weak rain = view.add<ChipRain>(app, {.batches = 1000});
    driver.step(120);
    // A thousand batches were asked for, yet the rain holds few chips and is over within five
    // seconds.
    EXPECT_THAT(rain->numChildren(), testing::AllOf(testing::Ge(10u), testing::Le(20u)));
    driver.step(4500);
    EXPECT_FALSE(rain);
}

TEST_F(Motion, AChipRainThrowsOnlyOnceItsPictureIsDecodedBesideTheFrame) {
    system.canvas.holdsBeside = true;
    const Weak waiting = view.add<ChipRain>(app, {.batches = 2});
    const Weak stopped = view.add<ChipRain>(app, {.batches = 2});
    // Stopped while it still waits for its picture, so it has to remember that and leave once the
    // picture arrives.
    stopped->stop();
    driver.step(500);
    ASSERT_TRUE(waiting && stopped) << "Waiting is not done";
    EXPECT_EQ(waiting->numChildren() + stopped->numChildren(), 0u);
    EXPECT_FALSE(std::ranges::count(system.canvas.loaded, "sprite_chip.png", &std::filesystem::path::filename));

    system.canvas.holdsBeside = false;
    driver.step(120);
    ASSERT_TRUE(waiting);
    EXPECT_GE(waiting->numChildren(), 10u);
    for (const Node* chip : waiting->children()) EXPECT_TRUE(static_cast<const efx_chip*>(chip)->picture());
    EXPECT_FALSE(stopped) << "Stopped before its first batch, it throws none and goes";
}

TEST(DateRange, IncludesItsStartButNotItsEnd) {
    // Months count from 0 and years from 1900, so this is 5 January 2027, 10:30 local time. -1
    // lets `mktime` work out daylight saving.
    std::tm halfPastTen{.tm_min = 30, .tm_hour = 10, .tm_mday = 5, .tm_mon = 0, .tm_year = 127, .tm_isdst = -1};
    const ManualClock clock(std::mktime(&halfPastTen) * 1000);
    // The start is 59 seconds ahead of the clock and still counts as reached, because seconds are
    // ignored.
    EXPECT_TRUE(checkTime(clock, "2027/01/05 10:30:59", "2027/1/5 10:31"));
    EXPECT_FALSE(checkTime(clock, "2027/01/05 09:00", "2027/01/05 10:30"));
    EXPECT_FALSE(checkTime(clock, "2027/01/05 10:31", "2028/01/01 00:00"));
    // A start that cannot be read means outside the range, not an error. The last year is too
    // large for a 32-bit number.
    for (const char* damaged : {"", "2027/01/05", "2027/01/05 x:y", "99999999999/1/1 0:0"}) {
        EXPECT_FALSE(checkTime(clock, damaged, "2028/01/01 00:00")) << damaged;
    }
}

}  // namespace
}  // namespace vemora
