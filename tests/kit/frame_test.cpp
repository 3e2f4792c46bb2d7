/*
 * Checks the full-screen frame inside a screen, with its entrance, tabs and way back, and then its
 * backdrop alone. `Frame` goes to `home` before `framed`, so that the back button has a scene to
 * return to. `Framed` fills the pages on creation and starts the entrance only when the scene
 * change is done, and `Ticker` records whether the headlines are up. The backdrop test decides
 * through the canvas when a picture finishes decoding.
 */
#include <algorithm>
#include <filesystem>

#include "app/screen.h"
#include "app/services/lobby_services.h"
#include "engine/scenes.h"
#include "kit/full_screen_frame.h"
#include "kit/glyphs.h"
#include "kit/labels.h"
#include "kit_fixture.h"

namespace vemora {
namespace {

constexpr Route<> home{"home"};
constexpr Route<> framed{"framed"};

struct Home : Screen {
    using Screen::Screen;
    void create() override {}
};

struct Framed : Screen {
    using Screen::Screen;

    void create() override {
        frame = add<FullScreenFrame>(app_, {.tabs = {"MỘT", "HAI"}});
        frame->page(1).add<Text>({.text = "first", .at = {CX, CY}});
        frame->page(2).add<Text>({.text = "second", .at = {CX, CY}});
    }
    void show(Phase phase) override {
        if (phase == Phase::did) frame->enter();
    }

    // The scene owns the frame. This handle turns empty once the frame is destroyed.
    Weak<FullScreenFrame> frame;
};

struct Ticker : Headlines {
    void displayHeadMessage() override { isUp = true; }
    void removeHeadMessage() override { isUp = false; }
    bool hasMessages() const override { return true; }

    bool isUp = false;
};

class Frame : public KitTest {
protected:
    Frame() {
        // Provided under the interface that the frame knows, and before a scene is entered. The
        // tests read the same object back as `Ticker`.
        app.provide<Headlines, Ticker>();
        app.scenes.add<Home>(home, app);
        app.scenes.add<Framed>(framed, app);
        app.scenes.gotoScene(home);
        app.scenes.gotoScene(framed);
    }
};

TEST_F(Frame, ShowsOnePageAtATimeAndGoesBackOnceTheBarHasLeft) {
    driver.step(600);
    EXPECT_TRUE(app.state<Ticker>().isUp);
    EXPECT_FALSE(driver.hasText("second"));
    driver.tapText("HAI");
    EXPECT_TRUE(driver.hasText("second"));
    EXPECT_FALSE(driver.hasText("first"));

    driver.tapText(glyphs::back);
    // Once back is tapped, the tabs are dead: page two stays while the bar leaves, and the scene
    // changes between 300 and 500 after the tap.
    driver.tapText("MỘT");
    driver.step(300);
    EXPECT_TRUE(driver.hasText("second"));
    driver.step(200);
    EXPECT_EQ(driver.scene(), home.name);
    EXPECT_FALSE(app.state<Ticker>().isUp);
}

TEST_F(Frame, LeavingEarlyKeepsTheHeadlinesDown) {
    // Still within the entrance, so the headlines have yet to come up. The entrance's unfinished
    // steps must not raise them after the frame has left.
    driver.step(250);
    driver.tapText(glyphs::back);
    driver.step(1000);
    EXPECT_EQ(driver.scene(), home.name);
    EXPECT_FALSE(app.state<Ticker>().isUp);
}

int timesAskedFor(const std::vector<std::filesystem::path>& files, std::string_view name) {
    return static_cast<int>(std::ranges::count(files, name, &std::filesystem::path::filename));
}

using Backdrop = KitTest;

TEST_F(Backdrop, ComesOverItsColourOnceDecodedBesideTheFrameAndThenStaysLoaded) {
    constexpr std::string_view picture = "bkg_main.jpg";
    const Rgba plain{61, 10, 30, 255};
    ASSERT_EQ(app.theme.backgroundColor, Color::rgb(plain.red, plain.green, plain.blue));
    const auto corner = [this] { return driver.screenshot().at(3, 790); };  // Outside the bar and the panel.

    system.canvas.holdsBeside = true;
    view.add<FullScreenFrame>(app, {.tabs = {"MỘT"}, .startsHidden = false});
    driver.step(200);
    EXPECT_FALSE(driver.hasImage(picture));
    EXPECT_EQ(corner(), plain);
    EXPECT_EQ(timesAskedFor(system.canvas.loaded, picture), 0) << "Never decoded in the frame";

    system.canvas.holdsBeside = false;
    driver.step(20);
    EXPECT_TRUE(driver.hasImage(picture));
    EXPECT_NE(corner(), plain);

    view.clear();
    // With decoding held back again, a new request could not finish. The picture can be on show
    // only if it stayed loaded after its frame was removed, and the unchanged count confirms that
    // none was made.
    system.canvas.holdsBeside = true;
    const int asked = timesAskedFor(system.canvas.loadedBeside, picture);
    view.add<FullScreenFrame>(app, {.tabs = {"HAI"}, .startsHidden = false});
    driver.step(1);
    EXPECT_TRUE(driver.hasImage(picture)) << "Still loaded, so shown at once";
    EXPECT_EQ(timesAskedFor(system.canvas.loadedBeside, picture), asked);
    EXPECT_EQ(timesAskedFor(system.canvas.loaded, picture), 0);
}

}  // namespace
}  // namespace vemora
