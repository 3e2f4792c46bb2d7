/*
 * Checks that nodes can be removed or moved at awkward moments. Removal is tried from inside a
 * node's own callback and just before other callbacks fall due; weak references, call counts and
 * the driver's statistics then show whether anything ran or stayed behind.
 */
#include "engine/engine_fixture.h"

namespace vemora {
namespace {

using Lifetime = EngineTest;

TEST_F(Lifetime, ANodeMayRemoveItsParentFromAnyOfItsCallbacks) {
    using Start = std::function<void(Node&, std::function<void()>)>;
    const std::vector<Start> ways{
        [](Node& node, auto callback) { node.after(10, callback); },
        [](Node& node, auto callback) { node.every(10, [callback](Timer&) { callback(); }); },
        [](Node& node, auto callback) { node.everyFrame([callback](double) { callback(); }); },
        [](Node& node, auto callback) { node.tweenTo({.x = 110, .time = 10, .onComplete = callback}); },
        [](Node& node, auto callback) { node.tweenTo({.x = 110, .onStart = callback, .onComplete = callback}); },
        [](Node& node, auto callback) { node.onTap(callback); },
    };
    const auto empty = driver.stats();
    for (const auto& start : ways) {
        const Weak<Group> group = stage.add<Group>();
        const Weak<Rect> node = square(*group);
        int calls = 0;
        // The removed node already reads as gone, yet its callback may still use it until it
        // returns. Work started on it or its group must not run: calls would pass 1.
        start(*node, [&] {
            group->remove();
            EXPECT_FALSE(node);
            node->x += ++calls;
            node->after(0, [&] { ++calls; });
            group->add<Group>().tweenTo({.time = 0, .onComplete = [&] { ++calls; }});
        });
        driver.tap({100, 100});
        driver.step(1000);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(driver.stats(), empty);
    }
}

TEST_F(Lifetime, CallbacksDueInTheSameFrameDoNotRunOnceTheirOwnerHasGone) {
    auto& victim = square(stage);
    const auto fail = [] { ADD_FAILURE() << "called into the dead"; };
    stage.after(90, [&] { victim.remove(); });
    victim.after(95, fail);
    victim.tweenTo({.x = 0, .time = 95, .onComplete = fail});
    // Holds the answer back until the victim has been removed, so that it arrives for a dead
    // owner.
    system.http.isStalled = true;
    victim.scope() += system.http.request({.url = "http://127.0.0.1/"}, [&](const HttpResponse&) { fail(); });
    driver.step(100);
    system.http.isStalled = false;
    driver.step(100);
    EXPECT_EQ(driver.stats().timers + driver.stats().tweens, 0U);
}

TEST_F(Lifetime, AMovedNodeBelongsToItsNewParentAndNeverToItself) {
    auto& first = stage.add<Group>();
    auto& second = stage.add<Group>(Vec2(50, 0));
    const Weak<Group> moved = first.add<Group>();
    square(second);
    // Index 0 puts it before the square already there.
    second.insert(*moved, 0);
    // Would make a cycle, so it must change nothing: second stays on the stage.
    moved->insert(second);
    first.remove();
    driver.step();

    ASSERT_TRUE(moved);
    EXPECT_EQ(&second.child(0), moved.get());
    EXPECT_EQ(second.parent(), &stage);
    EXPECT_EQ(moved->localToStage({1, 2}), Vec2(51, 2));
}

}  // namespace
}  // namespace vemora
