/*
 * Walks through scene changes and compares the exact order of what the scenes heard. One Recorder
 * class serves the three routes and writes its label and step into the fixture's shared event
 * list, so a whole change reads as one sequence. The fixture enters "a" without an effect and then
 * empties the list, so a test starts with "a" fully shown and no events. A change with an effect
 * needs driver.step() to reach its end.
 */
#include "engine/scenes.h"

#include "engine/engine_fixture.h"

namespace vemora {
namespace {

using testing::ElementsAre;

struct Params {
    std::string label = "default";
    std::function<void(Scene&)> onCreate;
};
constexpr Route<Params> first{"first"}, second{"second"}, dialog{"dialog"};

class SceneChanges : public EngineTest {
public:
    using EngineTest::events;

protected:
    // Defined below Recorder, because scenes.add<Recorder>() needs the complete class.
    SceneChanges();

    Scenes& scenes = engine.scenes();
};

class Recorder : public Scene {
public:
    Recorder(SceneChanges& test, Params params)
        : Scene(test.engine), events_(test.events), params_(std::move(params)) {}

    void create() override {
        note("create");
        addDim(*this, 0.5).onTap([this] { note("tap"); });
        if (params_.onCreate) params_.onCreate(*this);
    }
    void show(Phase phase) override { note(phase == Phase::will ? "will show" : "did show"); }
    void hide(Phase phase) override { note(phase == Phase::will ? "will hide" : "did hide"); }

private:
    void note(const char* step) { events_.push_back(params_.label + " " + step); }

    std::vector<std::string>& events_;
    Params params_;
};

SceneChanges::SceneChanges() {
    for (const auto route : {first, second, dialog}) scenes.add<Recorder>(route, *this);
    scenes.gotoScene(first({"a"}));
    events.clear();
}

TEST_F(SceneChanges, TheLeavingSceneFallsSilentBeforeTheNextIsMade) {
    // Being weak, this does not keep the scene alive, so it can tell at the end that the scene is
    // gone.
    const Weak<Scene> old = scenes.current();
    old->add<Group>().after(50, [] { ADD_FAILURE() << "a timer of a scene that was left"; });
    scenes.gotoScene(second({"b"}), fade(200));
    driver.step(120);
    driver.tap({CX, CY});
    driver.step(200);
    EXPECT_THAT(events, ElementsAre("a will hide", "b create", "b will show", "a did hide", "b did show"));
    EXPECT_FALSE(old);

    // The label "a" comes back with the route, and without an effect "did show" is noted before
    // gotoScene() returns.
    scenes.gotoScene(scenes.previous());
    EXPECT_EQ(events.back(), "a did show");
    EXPECT_EQ(scenes.previousName(), "second");
}

TEST_F(SceneChanges, ASceneMayBeLeftFromItsOwnCreateOrTimerOrInMidEffect) {
    const auto before = driver.stats();
    const auto leaveByTimer = [&](Scene& scene) {
        scene.after(50, [&] {
            scenes.gotoScene(first({"d"}), fade(200));
            // Written after the scene has asked to be left: it must exist until its own callback
            // returns.
            scene.x = 1;
        });
    };
    // "b" leaves for "c" while still in create(), and the timer of "c" fires 50 ms into a fade of
    // 200, so neither is ever fully shown.
    scenes.gotoScene(second({"b",
                             [&](Scene&) {
                                 scenes.gotoScene(second({"c", leaveByTimer}), fade(200));
                             }}),
                     fade(200));
    driver.step(1000);
    EXPECT_EQ(events.back(), "d did show");
    EXPECT_THAT(events, testing::Not(testing::Contains(testing::AnyOf("b did show", "c did show"))));
    EXPECT_EQ(driver.stats(), before);
}

TEST_F(SceneChanges, AnOverlayIsModalAndGoesWithTheNextScene) {
    // clear() takes away the overlay's own dim, so it is the overlay itself that must keep the tap
    // from "a".
    scenes.showOverlay(dialog({"o", [](Scene& scene) { scene.clear(); }}), fade(200));
    driver.tap({CX, CY});
    driver.step(300);
    scenes.hideOverlay(fade(200));
    driver.step(300);
    driver.tap({CX, CY});
    EXPECT_THAT(std::exchange(events, {}),
                ElementsAre("o create", "o will show", "o did show", "o will hide", "o did hide", "a tap"));

    // A scene that this build left out is a fault, not a way out: the scene and its overlay stay.
    scenes.showOverlay(dialog, fade(200));
    scenes.gotoScene(Route{"nowhere"}, fade(200));
    scenes.showOverlay(Route{"nowhere either"});
    driver.step(300);
    EXPECT_EQ(scenes.currentName(), "first");
    EXPECT_EQ(scenes.overlayName(), "dialog");
    // The closing quote in the first pattern keeps it from matching the message about "nowhere
    // either".
    EXPECT_THAT(system.log.takeErrors(),
                ElementsAre(testing::HasSubstr("\"nowhere\""), testing::HasSubstr("\"nowhere either\"")));
    scenes.gotoScene(second({"b"}));
    driver.step(300);
    EXPECT_EQ(scenes.overlay(), nullptr);
    EXPECT_EQ(events.back(), "b did show");
}

}  // namespace
}  // namespace vemora
