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
    driver.tapText("MỘT");
    driver.step(300);
    EXPECT_TRUE(driver.hasText("second"));
    driver.step(200);
    EXPECT_EQ(driver.scene(), home.name);
    EXPECT_FALSE(app.state<Ticker>().isUp);
}

TEST_F(Frame, LeavingEarlyKeepsTheHeadlinesDown) {
    driver.step(250);
    driver.tapText(glyphs::back);
    driver.step(1000);
    EXPECT_EQ(driver.scene(), home.name);
    EXPECT_FALSE(app.state<Ticker>().isUp);
}

}  // namespace
}  // namespace vemora
