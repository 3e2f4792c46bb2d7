/*
 * Checks which nodes hear a touch, in what order, and when a touch counts as a tap. Squares stand
 * at (100, 100) by default and are 100 wide, so they cover 50 to 150 both ways, and the points
 * touched are chosen from that. Later children lie above earlier ones.
 */
#include "engine/engine_fixture.h"

namespace vemora {
namespace {

using testing::ElementsAre;

class Touches : public EngineTest {
protected:
    void listen(Node& node, const std::string& name, bool takes) {
        node.onTouch = [this, name, takes](const Touch& touch) {
            // Only the beginning is noted, so a whole tap leaves one entry for a node that hears
            // it.
            if (touch.phase == TouchPhase::began) events.push_back(name);
            return takes;
        };
    }
};

TEST_F(Touches, GoThroughAncestorsAndThenDownwardsUntilTaken) {
    listen(square(stage), "bottom", true);
    listen(square(stage), "taker", true);
    auto& group = stage.add<Group>();
    listen(group, "group", false);
    listen(square(group), "lower", false);
    listen(square(group), "upper", false);
    driver.tap({100, 100});
    // "group" is asked once, right after its upper child, and not again after "lower". "bottom"
    // hears nothing, as "taker" has returned true.
    EXPECT_THAT(events, ElementsAre("upper", "group", "lower", "taker"));
}

TEST_F(Touches, ReachOnlyWhatIsSeenOrMarkedHitTestable) {
    const std::vector<std::pair<std::function<void(Group&, Rect&)>, bool>> cases{
        {[](Group&, Rect& rect) { rect.alpha = 0; }, false},
        {[](Group& group, Rect&) { group.alpha = 0; }, false},
        {[](Group& group, Rect&) { group.isVisible = false; }, false},
        {[](Group& group, Rect&) {
             group.clip = Box{0, 0, 120, 120};
         },
         false},
        {[](Group& group, Rect&) { group.freeze(); }, false},
        {[](Group&, Rect& rect) { rect.rotation = 45; }, false},
        {[](Group&, Rect& rect) { rect.setScale(0); }, false},
        {[](Group&, Rect& rect) { rect.xScale = -1; }, true},
        {[](Group&, Rect& rect) { rect.alpha = 0, rect.isHitTestable = true; }, true},
    };
    for (int number = 0; const auto& [change, isHit] : cases) {
        auto& group = stage.add<Group>();
        auto& rect = square(group);
        listen(rect, "hit", true);
        change(group, rect);
        // This point is 5 inside the square's corner. The clip ends at 120, and a square turned by
        // 45 degrees reaches only about 71 from its centre along the axes, so both miss it.
        driver.tap({145, 145});
        EXPECT_EQ(std::exchange(events, {}).size(), isHit) << "case " << number++;
        // Left in place, a group would take the tap of the next case.
        group.remove();
    }
}

TEST_F(Touches, ATapMustBeginAndEndOnTheNodeAndNeverFallsThrough) {
    square(stage).onTouch = [](const Touch&) { return ADD_FAILURE(), true; };
    auto& top = square(stage);
    top.onTap([&] { events.push_back("tap"); });
    // Only the third drag both begins and ends on the square. The first ends outside it and the
    // second begins outside.
    driver.drag({100, 100}, {300, 100});
    driver.drag({300, 100}, {100, 100});
    driver.drag({60, 60}, {140, 140});
    driver.touch(TouchPhase::began, {100, 100});
    top.remove();
    // With its node gone, the end of the touch must not pass to the square below, whose handler
    // fails the test.
    driver.touch(TouchPhase::ended, {100, 100});
    EXPECT_THAT(events, ElementsAre("tap"));
}

TEST(LetterBox, AWideDisplayGetsMarginsAndTouchesAreMappedBack) {
    EngineRig rig({1920, 1080});
    // The scale is 1080 / 800 = 1.35, so the display is 1422.22 units wide. The design takes 1200
    // of them, which leaves 111.11 on either side.
    EXPECT_NEAR(rig.engine.screen().MINX, -111.11, 0.01);
    EXPECT_NEAR(rig.engine.screen().H, 800, 1e-9);

    Vec2 touched;
    addDim(rig.stage, 0).onTouch = [&](const Touch& touch) { return touched = touch.position, true; };
    // 135 pixels right of the middle are 135 / 1.35 = 100 units.
    rig.engine.handle(PointerEvent{TouchPhase::began, {960 + 135, 540}});
    EXPECT_NEAR(touched.x, CX + 100, 1e-6);
}

}  // namespace
}  // namespace vemora
