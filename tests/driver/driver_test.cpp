/*
 * Checks the driver that plays the game from outside, both through its methods and through text
 * commands. A real engine runs on a test platform, with labels that note their tag when tapped, so
 * a test sees which node a tap reached and not merely that the call succeeded. Time passes only as
 * the driver runs frames, which makes the waits exact to about a frame.
 */
#include "drive/driver.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "drive/commands.h"
#include "engine/engine.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/pictures.h"
#include "engine/shape.h"
#include "engine/text.h"
#include "support/test_platform.h"

namespace vemora {
namespace {

using testing::ElementsAre;

// A wide window at twice the scale, so that design units and pixels differ.
struct DriverTest : testing::Test {
    // The tag tells apart nodes that carry the same text.
    Text& label(Group& parent, std::string text, Vec2 at, std::string tag) {
        auto& node = parent.add<Text>({.text = std::move(text), .at = at});
        node.onTap([this, tag] { taps.push_back(tag); });
        return node;
    }
    Value run(std::string_view line) { return runCommand(driver, line); }

    // The order matters: the engine is built on the platform and the driver on both, and they are
    // destroyed in reverse.
    TestPlatform system{{3000, 1600}};
    Engine engine{system.platform()};
    Driver driver{engine, system.canvas, system.clock};
    std::vector<std::string> taps;
};

TEST_F(DriverTest, TimeMovesWithTheFramesAndPaintsNothing) {
    const auto start = system.clock.epochMillis();
    bool hasFired = false;
    engine.stage().after(1500, [&] { hasFired = true; });

    driver.step(1000);
    EXPECT_EQ(system.clock.epochMillis() - start, 1000);
    // 1000 + 400 = 1400 ms is still short of the timer's 1500; the next wait runs past it.
    EXPECT_FALSE(driver.waitFor([&] { return hasFired; }, 400));
    EXPECT_TRUE(driver.waitFor([&] { return hasFired; }));
    EXPECT_NEAR(engine.now(), 1500, Engine::frameTime + 1);
    EXPECT_EQ(system.canvas.framesDrawn(), 0);
}

TEST_F(DriverTest, TapsTheTopmostMatchThroughHitTesting) {
    label(engine.stage(), "OK", {100, 100}, "lower");
    label(engine.stage(), "OK", {300, 100}, "upper");
    label(engine.stage(), "OK", {500, 100}, "hidden").isVisible = false;
    EXPECT_TRUE(driver.tapText("OK"));
    EXPECT_FALSE(driver.tapText("O"));
    // The dim now lies over the labels. The text is still found, so the call returns true, but the
    // tap lands on the dim and adds no tag.
    addDim(engine.stage(), 0.5);
    EXPECT_TRUE(driver.tapText("OK"));
    EXPECT_THAT(taps, ElementsAre("upper"));
}

TEST_F(DriverTest, APatientTapWaitsForWhatComesOnShowAndNoLonger) {
    std::vector<std::string> misses;
    driver.onMiss = [&](const std::string& complaint) { misses.push_back(complaint); };
    engine.stage().after(500, [this] { label(engine.stage(), "Late", {100, 100}, "late"); });

    EXPECT_FALSE(driver.tapText("Late"));
    EXPECT_EQ(engine.now(), 0) << "Without patience a tap runs no frame";
    driver.patience = 300;
    EXPECT_FALSE(driver.tapText("Late"));
    EXPECT_NEAR(engine.now(), 300, Engine::frameTime);
    driver.patience = 1000;
    // The clock stands at about 300 and the label comes at 500, so the tap succeeds long before
    // its patience is used up.
    EXPECT_TRUE(driver.tapText("Late"));
    EXPECT_LT(engine.now(), 600);
    EXPECT_THAT(taps, ElementsAre("late"));
    ASSERT_EQ(misses.size(), 2);
    EXPECT_THAT(misses[1], testing::StartsWith("Cannot tap \"Late\": it is not on show after 300 ms."));
}

TEST_F(DriverTest, SeesOnlyWhatClipsAndTheScreenLeave) {
    auto& list = engine.stage().add<Group>(Vec2(200, 200));
    // The clip is in the list's own units. The first label's centre, at y 105, lies beyond the
    // edge at 100, so a tap on it must aim at the part that still shows.
    list.clip = Box{0, 0, 300, 100};
    label(list, "half out", {150, 105}, "half");
    label(list, "scrolled out", {150, 200}, "out");
    // The window is 1500 by 800 design units, which leaves 150 on either side of the design: -60
    // is still visible and -900 is not.
    label(engine.stage(), "in the margin", {-60, 400}, "margin");
    label(engine.stage(), "off the screen", {-900, 400}, "off");
    label(engine.stage(), "faded", {600, 400}, "faded").alpha = 0;

    EXPECT_THAT(driver.texts(), ElementsAre("half out", "in the margin"));
    driver.tapText("half out");
    driver.tapText("in the margin");
    EXPECT_THAT(taps, ElementsAre("half", "margin"));
}

TEST_F(DriverTest, AnswersCommands) {
    const Picture dot = engine.pictures().fromBitmap({1, 1, {{255, 0, 0, 255}}}, "img/dot.png");
    auto& image = engine.stage().add<Image>({.picture = dot, .size = {40, 20}, .at = {100, 50}});
    image.onTap([this] { taps.push_back("dot"); });
    label(engine.stage(), "Đăng nhập", {600, 400}, "login");
    const auto back = engine.input().backKey.connect([this] { taps.push_back("back"); });

    EXPECT_EQ(run("tree")["nodes"].at(0), *Value::parse(R"({"image":"img/dot.png","x":100,"y":50,"w":40,"h":20})"));
    EXPECT_EQ(run("stats")["drawCalls"], Value(2));
    for (const char* line : {"tap-image dot.png", "tap-text Đăng nhập", "tap 100 50.5", "key back", "step 100"}) {
        EXPECT_EQ(run(line)["ok"], Value(true)) << line;
    }
    // None of these may have an effect, which the list of taps below confirms. A picture is
    // matched by its whole file name: dot.png is found and ot.png is not.
    for (const char* line : {"", "dance", "tap 1", "tap 1 x", "step -5", "step 1e300", "drag 1 2 3", "key any",
                             "tap-image ot.png", "tap-text", "shot /dev/null/picture.png"}) {
        EXPECT_EQ(run(line)["ok"], Value(false)) << line;
    }
    EXPECT_THAT(taps, ElementsAre("dot", "login", "dot", "back"));

    const auto file = system.folder() / "shot.png";
    EXPECT_EQ(run("shot " + file.string())["ok"], Value(true));
    // At twice the scale the dot's centre (100, 50) becomes (200, 100), and the left margin of 150
    // units adds 300 pixels.
    EXPECT_EQ(system.canvas.decodeImage(*system.files.read(file))->at(300 + 200, 100), (Rgba{255, 0, 0, 255}));
    // The same as a script reads it: a header, then three bytes a pixel, row by row.
    const auto raw = system.folder() / "shot.ppm";
    EXPECT_EQ(run("shot " + raw.string())["ok"], Value(true));
    const std::string bytes = *system.files.read(raw);
    const Size size = system.canvas.pixelSize();
    const std::string header = fmt::format("P6\n{} {}\n255\n", size.width, size.height);
    ASSERT_EQ(bytes.size(), header.size() + 3 * std::size_t(size.width * size.height));
    EXPECT_EQ(bytes.substr(0, header.size()), header);
    // The same pixel (500, 100) lies 3 * (100 * 3000 + 500) = 901,500 bytes after the header. The
    // expected string is given its length, as its zero bytes would otherwise end it.
    EXPECT_EQ(bytes.substr(header.size() + 3 * std::size_t(100 * size.width + 300 + 200), 3),
              std::string("\xff\0\0", 3));
}

}  // namespace
}  // namespace vemora
