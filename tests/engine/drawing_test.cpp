/*
 * Checks what the engine draws, partly through the batches that paint() returns and partly through
 * the pixels of screenshots. The Drawing tests share the fixture's stage, canvas and driver: they
 * place nodes, resize the window or step time, then compare. The showcase builds a rig of its own
 * for each scale and fills it through three helpers, whose coordinates its pixel checks rely on,
 * so a node moved in a helper may need its check moved too.
 */
#include "engine/engine_fixture.h"
#include "engine/line_breaks.h"
#include "engine/pictures.h"
#include "engine/transform.h"
#include "engine/widgets/alert.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/spinner.h"
#include "engine/widgets/switch.h"
#include "engine/widgets/text_input.h"
#include "engine/widgets/web_view.h"
#include "support/gallery.h"

namespace vemora {
namespace {

using testing::ElementsAre;
using Drawing = EngineTest;

constexpr Color gold = Color::rgb(255, 200, 80);
constexpr Color teal = Color::rgb(7, 134, 135);

// Width is measured in bytes here, so the limit of 5 can be counted by hand: "ab cd" is exactly 5
// and fits, while " ef" would make 8. The blank at a break and the "\r" are dropped, and an empty
// line is kept.
TEST(LineBreaks, FallAtBlanksOrElseBetweenLetters) {
    const auto bytes = [](std::string_view line) { return static_cast<double>(line.size()); };
    EXPECT_THAT(breakLines("ab cd ef\r\n\nghijklm", 5, bytes), ElementsAre("ab cd", "ef", "", "ghijk", "lm"));
    // Each letter takes several bytes and so is wider than the limit of 1, yet it gets a line to
    // itself and is not cut inside its bytes.
    EXPECT_THAT(breakLines("ệệ", 1, bytes), ElementsAre("ệ", "ệ"));
    // Empty text still gives one line, not none.
    EXPECT_THAT(breakLines("", 5, bytes), ElementsAre(""));
}

TEST_F(Drawing, BatchesByTextureSkipsTheUnseenAndRestsWhileNothingChanges) {
    const auto sheet = engine.pictures().sheet("img_v3/cards/original/cards_sheet.png");
    for (int number = 1; number <= 50; ++number)
        stage.add<Image>({.picture = {sheet, number}, .at = {20 * number, CY}});
    stage.add<Text>({.text = "outside", .at = {-500, 0}});
    // Square and text lie outside the window. If either were drawn, it could add a batch to the
    // one that the 50 images of a single sheet share.
    auto& outside = square(stage, {CX, 2000});
    EXPECT_EQ(engine.paint().batches.size(), 1U);

    EXPECT_TRUE(engine.render());
    // A change that stays out of sight must not cause a new frame; the move to CY brings the
    // square into view, so render() draws again.
    outside.y += 1;
    EXPECT_FALSE(engine.render());
    outside.y = CY;
    EXPECT_TRUE(engine.render());
}

TEST_F(Drawing, AMissingPictureIsLoggedAndDrawsNothing) {
    stage.add<Image>({.picture = engine.pictures().file("nowhere.png"), .size = {50, 50}});
    // The same missing name is asked for as a file and as a sheet, since both ways must fail
    // softly. The two errors expected below are one for each.
    stage.add<Image>({.picture = {engine.pictures().sheet("nowhere.png"), 7}, .size = {50, 50}});
    EXPECT_TRUE(engine.paint().batches.empty());
    EXPECT_EQ(system.log.takeErrors().size(), 2U);
}

TEST_F(Drawing, PicturesFollowTheWindowAcrossTwiceTheDesignSizeWithoutAGap) {
    // Reads the file through the picture's sheet at each call, so a Picture taken before a resize
    // shows which file it uses now.
    const auto name = [](const Picture& picture) { return picture.sheet->file().filename().string(); };
    const Picture icon = engine.pictures().file("img_v3/playIcon.png");
    const Picture card{engine.pictures().sheet("img_v3/cards/original/cards_sheet.png"), 5};
    // The only node on the stage; the single batch expected while loading is this card.
    stage.add<Image>({.picture = card, .at = {CX, CY}});
    const Size iconSize = icon.size(), cardSize = card.size();

    // A drag back and forth across the line loads nothing.
    for (int step = 0; step < 60; ++step) {
        // The last step, 59, is odd, so the loop leaves the window at 2400 by 1600, the size that
        // the larger pictures are then loaded for.
        system.canvas.resize(step % 2 ? Size{2400, 1600} : Size{2390, 1590});
        driver.step(Engine::frameTime);
    }
    EXPECT_TRUE(system.canvas.loadedBeside.empty());

    // Holds back the loading, so that the time between asking for the new pixels and having them
    // can be looked at.
    system.canvas.holdsBeside = true;
    driver.step(1000);
    EXPECT_EQ(name(icon), "playIcon.png");
    EXPECT_EQ(engine.paint().batches.size(), 1U) << "the old pixels are drawn until the new ones are ready";
    system.canvas.holdsBeside = false;
    driver.step(Engine::frameTime);
    EXPECT_EQ(name(icon), "playIcon@2x.png");
    EXPECT_EQ(name(card), "cards_sheet@2x.png");
    EXPECT_EQ(icon.sheet->texture()->size(), Size(iconSize.width * 2, iconSize.height * 2));
    EXPECT_EQ(std::pair(icon.size(), card.size()), std::pair(iconSize, cardSize)) << "in design units";
    // A picture first asked for at this window size comes in the larger file at once.
    EXPECT_EQ(name(engine.pictures().file("img_v3/avatar_boy.png")), "avatar_boy@2x.png");

    system.canvas.resize({2000, 1300});
    driver.step(1000);
    EXPECT_EQ(name(icon), "playIcon.png");
    EXPECT_EQ(name(card), "cards_sheet.png");
}

TEST_F(Drawing, AWindowForcedBelowItsSmallestSizeStillShowsTheWholeDesign) {
    // One window is wide and one is tall, so that width and height each get a turn at being the
    // tighter limit.
    for (const Size pixels : {Size{200, 150}, Size{150, 200}}) {
        system.canvas.resize(pixels);
        const Box shown = engine.toPixels().apply(Box::at({}, designSize));
        EXPECT_GE(shown.left, -0.01);
        EXPECT_GE(shown.top, -0.01);
        EXPECT_LE(shown.right, pixels.width + 0.01);
        EXPECT_LE(shown.bottom, pixels.height + 0.01);
    }
}

// A dim, as under a popup, covers the whole window in every shape that it takes: letter-boxed round a screen laid out
// for another shape, and when the screen is laid out anew; and so does one made while the window is letter-boxed.
TEST_F(Drawing, ADimCoversTheWholeWindowWhateverShapeItTakes) {
    // The screen is laid out for a shape of 2 to 1. The later resize to 800 by 900 has no new
    // layout at first, which is what leaves bars round the design.
    system.canvas.resize({1600, 800});
    engine.layOutAnew();
    // Looks up the transform and window size at each call, so it holds after every resize. The dim
    // may reach past the window but not fall short of it.
    const auto covers = [this](const Rect& dim) {
        const Box shown = engine.toPixels().apply(dim.stageBounds());
        const Size window = system.canvas.pixelSize();
        return shown.left <= 0.01 && shown.top <= 0.01 && shown.right >= window.width - 0.01 &&
               shown.bottom >= window.height - 0.01;
    };
    const Rect& dim = addDim(stage.add<Group>(), 0.5);
    EXPECT_TRUE(covers(dim));
    system.canvas.resize({800, 900});
    driver.step(Engine::frameTime);
    EXPECT_TRUE(covers(dim)) << "letter-boxed";
    const Rect& later = addDim(stage.add<Group>(), 0.5);
    EXPECT_TRUE(covers(later)) << "made while letter-boxed";
    engine.layOutAnew();
    EXPECT_TRUE(covers(dim) && covers(later)) << "laid out anew";
}

void addShapesAndImages(Group& stage, Pictures& pictures) {
    // The backdrop fills the whole design; the showcase takes its pixel at (5, 5) as the colour of
    // places where nothing else is drawn.
    stage.add<Rect>({.size = designSize, .at = {CX, CY}, .color = Color::rgb(61, 10, 30)});
    stage.add<Rect>({.size = {100, 100}, .at = {80, 90}, .color = teal, .strokeWidth = 6, .strokeColor = gold});
    stage.add<Rect>({.size = {110, 70}, .at = {220, 90}, .color = gold}).rotation = 20;
    stage.add<Rect>({.size = {120, 90}, .at = {370, 90}, .alpha = 0.5, .cornerRadius = 24});
    stage.add<Circle>({.radius = 50, .at = {510, 90}, .color = teal, .strokeWidth = 3});

    const auto cards = pictures.sheet("img_v3/cards/original/cards_sheet.png");
    const Picture queen{cards, *cards->getFrameIndex("card_12_4")};
    stage.add<Image>({.picture = queen, .at = {660, 100}, .color = gold});
    stage.add<Image>({.picture = queen, .at = {800, 100}}).isGrayscale = true;
    stage.add<Image>({.picture = queen, .at = {940, 100}}).xScale = -1;
    stage.add<Image>({.picture = queen, .at = {1090, 100}}).setMask("img/mask.png", 0.85);
}

void addTexts(Group& stage) {
    stage.add<Text>({.text = "TIẾN LÊN, PHỎM, MẬU BINH",
                     .font = Font::medium,
                     .at = {30, 210},
                     .anchor = anchors::left,
                     .color = gold});
    stage.add<Text>({.text = "សូមស្វាគមន៍ Vemora", .at = {520, 210}, .anchor = anchors::left});
    stage.add<Text>({.text = "\uF053 \uF013 \uF00D", .font = Font::icons, .at = {1000, 220}});
    // The column advances inside the initializer, once for each alignment, which puts the texts at
    // x = 210, 600 and 990.
    for (int column = 0; const Align align : {Align::left, Align::center, Align::right}) {
        stage.add<Text>({.text = "Chúc bạn một năm mới nhiều may mắn và thắng lớn!",
                         .size = 26,
                         .at = {210 + 390 * column++, 290},
                         .width = 350,
                         .align = align});
    }
}

void addWidgets(Group& stage, Pictures& pictures) {
    auto& list = stage.add<ScrollView>({.size = {200, 250}, .topLeft = {30, 350}});
    // The rows end at 30 + 70 * 7 + 30 = 550 in a view only 250 high, so there is something to
    // scroll and to clip.
    for (int row = 0; row < 8; ++row)
        list.content().add<Rect>({.size = {180, 60}, .at = {90, 30 + 70 * row}, .color = teal, .cornerRadius = 10});
    list.handleWheel({0, 1});

    stage.add<Switch>(
        {.skin = pictures.sheet("lib/widget/checkbox/checkbox_sheet.png"), .at = {300, 390}, .isOn = true});
    stage.add<Switch>(
        {.style = Switch::Style::radio, .skin = pictures.sheet("lib/widget/radio/radio_button.png"), .at = {390, 390}});
    stage.add<Spinner>({.picture = pictures.file("lib/widget/spinner/spinner.png"), .at = {490, 390}});
    stage.add<Slider>(
        {.skin = pictures.sheet("lib/widget/slider_vertical/vertical_slider.png"), .at = {620, 560}, .value = 40});
    stage.add<TextInput>({.size = {300, 50}, .at = {410, 480}, .hint = "Tên đăng nhập"});
    stage.add<TextInput>({.size = {300, 50}, .at = {410, 540}, .isSecure = true}).setText("mật khẩu");
    auto& box = stage.add<TextInput>({.size = {300, 150}, .at = {410, 670}, .isMultiline = true});
    box.setText("Góp ý của tôi dài hơn một dòng.\nCảm ơn!");
    box.beginEditing();
    // From a caret at the end, 12 steps pass the 7 characters of the last line, the line break and
    // 4 characters of the line above, so the selection spans two lines.
    for (int i = 0; i < 12; ++i) box.handleKey({.key = Key::left, .shift = true});
    stage.add<WebView>({.size = {480, 400}, .at = {930, 560}, .url = "http://127.0.0.1/"});
}

TEST(Showcase, EveryKindOfNodeAtBothScales) {
    for (const int scale : {1, 2}) {
        EngineRig rig({designSize.width * scale, designSize.height * scale});
        // Set before addWidgets() adds the WebView, whose page this is. The markup leaves out end
        // tags that HTML allows to be omitted.
        rig.system.http.answer = [](const HttpRequest&) {
            return HttpResponse{200,
                                R"(<body style="background:#14403c"><h2>Luật chơi</h2><p>Mỗi người nhận <b>13 lá</b>
                bài, ai hết bài trước thì <a href="/">thắng</a>.</p><ul><li>Đôi<li>Sảnh</ul>
                <table style="border:1px solid gold"><tr><th>Nhất<td>3 cược</table>)"};
        };
        addShapesAndImages(rig.stage, rig.engine.pictures());
        addTexts(rig.stage);
        addWidgets(rig.stage, rig.engine.pictures());
        rig.driver.step(100);

        const Bitmap picture = rig.driver.screenshot();
        saveToGallery(picture, "engine/showcase_" + std::to_string(scale) + "x");
        // Takes design coordinates, so the same points serve both scales.
        const auto at = [&](int x, int y) { return picture.at(x * scale, y * scale); };
        EXPECT_PRED3(isNear, at(80, 90), (Rgba{7, 134, 135}), 3) << "fill";
        EXPECT_PRED3(isNear, at(30, 90), (Rgba{255, 200, 80}), 3) << "stroke";
        // Half white over the backdrop of (61, 10, 30): (255 + 61) / 2 = 158, and likewise about
        // 132 and 142.
        EXPECT_PRED3(isNear, at(370, 90), (Rgba{158, 132, 142}), 3) << "alpha";
        // The box starts at (310, 45), so this point is 2 inside both edges. The corner's arc has
        // its centre at (334, 69), about 31 away and beyond the radius of 24.
        EXPECT_EQ(at(312, 47), at(5, 5)) << "round corner";
        EXPECT_EQ(at(1040, 30), at(5, 5)) << "mask";
        // 5 above the top of the scroll view, where a row would show if it were not clipped.
        EXPECT_EQ(at(100, 345), at(5, 5)) << "clip";
        EXPECT_EQ(at(800, 100).red, at(800, 100).green) << "grayscale";
    }
}

TEST_F(Drawing, AnAlertBlocksTheScreenUntilAButtonIsPressed) {
    // Lies at (100, 100), just where the test taps while the alert is open; a tap that got through
    // would fail the test.
    square(stage).onTap([] { ADD_FAILURE(); });
    // No button has this index, so a close without a press would be noticed.
    int pressed = -1;
    stage.add<Alert>({.title = "Error!",
                      .message = "Không thể kết nối tới trang này.",
                      .buttons = {"Huỷ", "OK"},
                      .onClose = [&](int button) { pressed = button; }});
    saveToGallery(driver.screenshot(), "engine/alert");
    // Inside this build's folder, where no build of other presets or areas overwrites it.
    EXPECT_EQ(galleryFile("engine/alert", "png"), std::filesystem::path(BUILD_FOLDER) / "gallery/engine/alert.png");
    EXPECT_TRUE(std::filesystem::exists(galleryFile("engine/alert", "png")));
    driver.tap({100, 100});
    driver.tapText("OK");
    EXPECT_EQ(pressed, 1);
    // The square has no text, so an empty list means that the alert has gone.
    EXPECT_TRUE(driver.texts().empty());
}

}  // namespace
}  // namespace vemora
