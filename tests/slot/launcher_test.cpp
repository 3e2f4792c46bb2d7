#include <fmt/format.h>

#include "app/services/lobby_services.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/scenes.h"
#include "slot/slot_fixture.h"

namespace vemora {
namespace {

// 4:3, 3:2, a little under 3:2 and 2:1, as at the tables.
const Size windows[]{{800, 600}, {1200, 800}, {1280, 900}, {1600, 800}};

class LauncherAtTheMachine : public SlotTest, public testing::WithParamInterface<Size> {
protected:
    LauncherAtTheMachine() : SlotTest(GetParam()) {}

    /// Nothing that the machine shows to read or tap lies under the folded launcher, by the pixels that show: only the
    /// bars, the backdrop and the casing that the controls stand on.
    void expectClear(std::string_view phase) {
        const auto icon = findImage("icon_minigame");
        ASSERT_TRUE(icon) << phase;
        const Box disc = Box::around(icon->box.centre(), {116, 116});
        const Node& launcher = *icon->node->parent();
        const Node& machine = *app.scenes.current();
        std::string found;
        for (const Sight& sight : tree()) {
            if (!sight.node->isInside(machine) || sight.node->isInside(launcher) || sight.node->asGroup()) continue;
            const bool isGround = sight.name == "slot_hudBar" || sight.name == "slot_bottomBar" ||
                                  sight.name == "slot_bkg_slot" || sight.name == "slot_casing" ||
                                  sight.kind == Sight::Kind::other;
            const auto* image = dynamic_cast<const Image*>(sight.node);
            // A picture by the pixels that show, without the transparent margin round them.
            const Box shown = image ? keptPart(image->picture(), sight.box).intersection(sight.shown) : sight.shown;
            if (isGround || shown.intersection(disc).isEmpty()) continue;
            found +=
                fmt::format(" {} ({}, {}, {}x{})", sight.name, shown.left, shown.top, shown.width(), shown.height());
        }
        EXPECT_EQ(found, "") << phase << ": the launcher at (" << disc.left << ", " << disc.top << ") covers";
    }
};

// Wherever the launcher rests at a slot machine, at every window shape, it hides none of the machine's controls,
// amounts or writing, at rest, in trial play and while the reels spin.
TEST_P(LauncherAtTheMachine, RestsClearOfEverythingThatTheMachineShows) {
    app.state<Launcher>().initMiniGameButton();  // As after the lobby that the player came through.
    sitDown();
    step(500);
    expectClear("at rest");
    shot(fmt::format("slot/launcher_{}x{}", GetParam().width, GetParam().height));
    spinTo(nothing);
    step(1000);
    expectClear("in a spin");
    step(spinTime);
    tapImage("slot_btn_choithu");
    step(1000);
    expectClear("in trial play");
}

INSTANTIATE_TEST_SUITE_P(Slot, LauncherAtTheMachine, testing::ValuesIn(windows),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace vemora
