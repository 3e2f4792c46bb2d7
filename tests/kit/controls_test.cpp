/*
 * Drives the kit's controls with simulated touches, typing and clock steps, then checks what they
 * report, how large they are and how they read on screen. A test puts its control into `view`,
 * acts through `driver`, and looks at the control, at the nodes on show, or at `calls`. Callbacks
 * made by `note` append to that one string, so a single comparison covers how often they ran and
 * in what order. The theme test builds its own app for each theme, since the fixture's app already
 * exists, with its configuration fixed, before a test body starts.
 */
#include <algorithm>

#include "engine/image.h"
#include "engine/widgets/scroll_view.h"
#include "kit/badges.h"
#include "kit/dral_slider.h"
#include "kit/kavo_button.h"
#include "kit/kavo_textfield.h"
#include "kit/kavo_title.h"
#include "kit/skins.h"
#include "kit/spare_widgets.h"
#include "kit/tab_strip.h"
#include "kit_fixture.h"
#include "net/statistics.h"

namespace vemora {
namespace {

using Controls = KitTest;
constexpr Vec2 centre{CX, CY};

TEST_F(Controls, AButtonFiresOnlyForATouchThatBeganAndEndsOnIt) {
    auto& button = addButton(view, app, "OK", centre, note("x"));
    const Vec2 outside{10, 10};
    // Three touches that must not fire: one that leaves, one that comes in from outside, one that
    // is cancelled on the button. `calls` gathers over all three, so one check afterwards is
    // enough.
    driver.drag(centre, outside);
    driver.drag(outside, centre);
    driver.touch(TouchPhase::began, centre);
    driver.touch(TouchPhase::cancelled, centre);
    EXPECT_EQ(calls, "");
    EXPECT_FALSE(button.isPressed());

    driver.touch(TouchPhase::began, centre);
    // Sliding off ends only the pressed look. The button keeps the touch, so sliding back presses
    // it again and the end still counts, once.
    driver.touch(TouchPhase::moved, outside);
    EXPECT_FALSE(button.isPressed());
    driver.touch(TouchPhase::moved, centre);
    EXPECT_TRUE(button.isPressed());
    driver.touch(TouchPhase::ended, centre);
    EXPECT_EQ(calls, "x");
}

TEST_F(Controls, ALowButtonHasATallerTouchAreaAndMayRemoveItself) {
    auto& button = view.add<kavo_button>(app, {.size = {100, 40}, .at = centre});
    // The button leaves its parent from inside its own release callback, so the code that handles
    // the release has to cope with the button going away halfway.
    button.onRelease = [&button] { button.remove(); };
    // A plate 40 high reaches 20 below its centre, so this tap lands 8 below the drawn edge and
    // works only through the taller touch area.
    driver.tap(centre + Vec2{0, 28});
    EXPECT_EQ(view.numChildren(), 0u);
}

TEST_F(Controls, EverySmallControlTakesTouchesSixtyUnitsEachWay) {
    addImageButton(view, app, app.assets.frame("button", "btn_chip"), {58, 58}, {100, 100}, {});
    addCheckbox(view, app, {250, 100}, false, {});
    auto& radio = addRadio(view, app, {400, 100}, false, {});
    addVerticalSlider(view, app, {550, 300}, 0, {});
    addBadges(view, app, {{.type = 1}, {.type = 2}, {.type = 3}}, {900, 100}, 45);
    // Comparing the report's text, instead of counting the findings, puts the controls that are
    // too small into the failure message.
    EXPECT_EQ(readability::Findings{.targets = readability::findSmallTargets(app.engine)}.describeReports(), "");

    // Half of sixty is 30, so 29 is just inside the touch area.
    driver.tap({400, 100 + 29});  // Below the drawn circle.
    EXPECT_TRUE(radio.isOn());
}

TEST_F(Controls, ALabelIsSizedByItsBytesAndStaysSmallOnceItWasTooWide) {
    // In UTF-8 these take 8, 10 and 16 bytes. "Đồng ý" has only six characters, fewer than
    // "12345678", yet gets the smaller font, which a count of characters would not give.
    for (const auto& [text, size] : {std::pair{"12345678", 32}, {"Đồng ý", 27}, {"Đổi thưởng", 22}}) {
        EXPECT_EQ(addButton(view, app, text, {}, {}).label()->fontSize(), size) << text;
    }
    auto& wide = view.add<kavo_button>(app, {.text = "Đang thực hiện", .fontSize = 40});
    EXPECT_LT(wide.label()->width(), kavo_button::standardSize.width);
    // "OK" would fit at the requested 40, but shrinking goes one way: a later, shorter text keeps
    // the reduced size of 25.
    wide.setText("OK");
    EXPECT_EQ(wide.label()->fontSize(), 25);
}

TEST_F(Controls, OnlyStandardPlatesTakeTheTheme) {
    EXPECT_EQ(addButton(view, app, "OK", {}, {}).image().color, app.theme.accentColor);
    // White as a tint leaves the art's own colours unchanged, which a picture button needs.
    EXPECT_EQ(addImageButton(view, app, app.assets.frame("button", "btn_chat"), {80, 80}, {}, {}).image().color,
              colors::white);
}

// Plates are painted near white and tinted, so a label reads on the tint: white on a dark one, dark ink on a light
// one, at rest and pressed, in every theme.
TEST(ThemedControls, ReadOnTheirPlatesInEveryTheme) {
    for (const char* theme : {"white", "red", "blue", "violet", "pink", "green", "orange", "purple"}) {
        TestPlatform system;
        const Platform platform = system.platform();
        Config config = loadConfig(platform.files);
        // The theme has to be set before the App is built from the configuration. Platform, app
        // and driver all hang on `system`, so it is declared first and destroyed last.
        config.client_config.theme = theme;
        App app{platform, config};
        Driver driver{app.engine, system.canvas, system.clock};
        Group& view = app.engine.stage().add<Group>();
        // The lambdas spell out their return type because a deduced one would drop the reference
        // and return a copy of the button.
        const std::function<kavo_button&()> makers[]{
            [&]() -> kavo_button& { return addButton(view, app, "OK", centre, {}); },
            [&]() -> kavo_button& { return addMainButton(view, app, "OK", centre, {}); },
            [&]() -> kavo_button& { return addIconButton(view, app, glyphs::close, centre, {}); }};
        for (const auto& make : makers) {
            kavo_button* button = &make();
            for (const bool isPressed : {false, true}) {
                // At rest, the cancel finds no touch under way and changes nothing. In the second
                // pass the touch begins and stays down while the colours are read.
                driver.touch(isPressed ? TouchPhase::began : TouchPhase::cancelled, centre);
                ASSERT_EQ(button->isPressed(), isPressed);
                // Kept in a local so that the iterator found and the end it is compared with
                // belong to the same range.
                const auto children = button->children();
                const auto shown = std::ranges::find_if(
                    children, [](const Node* node) { return dynamic_cast<const Image*>(node) && node->isVisible; });
                ASSERT_NE(shown, children.end());
                const Color plate = dynamic_cast<const Image&>(**shown).color;
                EXPECT_GE(contrast(button->label()->color, plate), minInkContrast)
                    << theme << ", " << button->text() << (isPressed ? ", pressed" : "");
            }
            // Lets go of the touch held since the pressed pass, without a release, so that the
            // next maker's button starts at rest.
            driver.touch(TouchPhase::cancelled, centre);
            button->remove();
        }
    }
}

// An icon that a player taps is read as a label is: whatever of another's lies over it hides it.
TEST_F(Controls, AnIconButtonIsSomethingToRead) {
    addImageButton(view, app, app.assets.frame("button", "btn_chat"), {80, 80}, centre, {});
    // The icon reaches 40 to each side of the centre. The rectangle, 40 wide and shifted by 20,
    // lies over exactly its right half, and being added later it is drawn on top.
    view.add<Rect>({.size = {40, 80}, .at = centre + Vec2{20, 0}});
    const auto covers = readability::findCovers(app.engine, readability::kitKinds());
    ASSERT_EQ(covers.size(), 1u);
    EXPECT_EQ(covers[0].covered.path, "kavo_button > Image 'btn_chat'");
}

TEST_F(Controls, AGroupMadeIntoAButtonTurnsGreyWhilePressed) {
    auto& group = view.add<Group>(centre);
    auto& image = group.add<Image>({.size = {80, 80}});
    kavo_button_group(group, note("x"));
    driver.touch(TouchPhase::began, centre);
    // The group has no plate to tint, so the press shows on the image inside it and has to be
    // undone when the touch ends.
    EXPECT_EQ(image.color, Color::gray(0.8));
    driver.touch(TouchPhase::ended, centre);
    EXPECT_EQ(image.color, colors::white);
    EXPECT_EQ(calls, "x");
}

TEST_F(Controls, AHintIsNeverTakenForInputAndTheClearButtonFollowsTheText) {
    auto& field = view.add<kavo_textfield>(app, {.at = centre, .hintText = "Tên"});
    EXPECT_EQ(field.text(), "");
    EXPECT_FALSE(driver.hasImage("clear"));

    driver.tap(centre);
    // Typing exactly the hint's words shows that the field does not tell input from hint by
    // comparing the two texts.
    driver.type("Tên");
    driver.tap({10, 10});
    EXPECT_EQ(field.text(), "Tên");

    field.hide();
    EXPECT_FALSE(driver.hasText("Tên"));
    field.show();
    driver.tapImage("clear");
    EXPECT_EQ(field.text(), "");
    EXPECT_FALSE(driver.hasImage("clear"));
}

TEST_F(Controls, ACoveredFieldStaysInViewButTakesNoTyping) {
    auto& field = view.add<kavo_textfield>(app, {.at = centre, .text = "alice"});
    driver.tap(centre);
    ASSERT_TRUE(field.input().isEditing());
    // The position is read while the clear button is still on show, because covering the field
    // hides it and the tap below needs to know where it was.
    const Vec2 clear = driver.findImage("clear")->box.centre();
    field.setCovered(true);
    EXPECT_FALSE(field.input().isEditing());
    EXPECT_TRUE(driver.hasText("alice"));
    EXPECT_FALSE(driver.hasImage("clear"));
    driver.tap(centre);
    driver.type("x");
    driver.tap(clear);
    EXPECT_EQ(field.text(), "alice");

    field.setCovered(false);
    EXPECT_TRUE(driver.hasImage("clear"));
    driver.tap(centre);
    EXPECT_TRUE(field.input().isEditing());
}

TEST_F(Controls, EditingEndsOnceByTheReturnKeyOrByLosingTheFocus) {
    for (const std::string hint : {"Tên", ""}) {
        for (const bool byReturn : {true, false}) {
            // The string lives as long as the fixture, so a round would otherwise count the
            // callbacks of the one before it.
            calls.clear();
            auto& field = view.add<kavo_textfield>(app, {.at = centre, .hintText = hint, .callbackended = note("x")});
            driver.tap(centre);
            byReturn ? driver.key(Key::enter) : driver.tap({10, 10});
            // By now editing has ended either way. This further tap elsewhere must not report the
            // end a second time.
            driver.tap({10, 10});
            EXPECT_FALSE(field.input().isEditing());
            EXPECT_EQ(calls, "x") << "hint \"" << hint << "\", by return " << byReturn;
            field.remove();
        }
    }
}

TEST_F(Controls, ALongTitleWidensItsPlate) {
    EXPECT_EQ(view.add<kavo_title>(app, {.type = kavo_title::Type::off}).localBounds(), Box::at({}, {268, 100}));
    const double width = view.add<kavo_title>(app, {.text = "CẬP NHẬT TT CÁ NHÂN"}).width();
    // The plate grows to the width of the text in the small bold font plus 20 in all, instead of
    // keeping its standard width.
    EXPECT_NEAR(width, platform.fonts.lineWidth(fontStyleBold, smallFontSize, "CẬP NHẬT TT CÁ NHÂN") + 20, 0.01);
}

TEST_F(Controls, ATabStripSelectsOnATapAndScrollsOnADrag) {
    auto& strip = view.add<TabStrip>(
        app, {.captions = {"A", "B", "C", "D"}, .at = {100, CY}, .width = 700, .onSelect = [this](int tab) {
                  calls += std::to_string(tab);
              }});
    driver.tapText("B");
    driver.tapText("B");
    driver.drag({700, CY}, {200, CY});
    driver.step(1000);
    // Read before the tap on "D", since selecting a tab can scroll the strip as well. The long
    // step before it lets the drag's motion settle.
    const double offset = strip.scroller().offset();
    driver.tapText("D");
    // Tabs count from 1. The second tap on "B" reports again although it is already selected, and
    // the drag reports nothing.
    EXPECT_EQ(calls, "224");
    EXPECT_EQ(strip.selected(), 4);
    EXPECT_GT(offset, 0);
    strip.select(1);
    driver.step(300);
    EXPECT_EQ(strip.scroller().offset(), 0);
}

TEST_F(Controls, ATabStripThatNearlyFitsShowsEveryCaptionWhole) {
    const std::vector<std::string> captions{"THẺ CÀO", "SMS", "ĐẠI LÝ", "CHUYỂN RUVO", "ĐỔI XU"};
    auto& strip = view.add<TabStrip>(app, {.captions = captions, .at = {60, CY}, .width = 1068});
    // Last, middle, first: a strip that scrolled to its selection would cut off captions at one
    // end or the other.
    for (const int tab : {5, 3, 1}) {
        strip.select(tab);
        driver.step(300);
        for (const std::string& caption : captions) {
            const auto sight = driver.findText(caption);
            ASSERT_TRUE(sight) << caption;
            // `shown` is the part left after clipping, so equality means that nothing of the
            // caption is cut off.
            EXPECT_EQ(sight->shown, sight->box) << caption << " with tab " << tab;
            EXPECT_GE(sight->box.left, 60) << caption;
            EXPECT_LE(sight->box.right, 60 + 1068) << caption;
        }
    }
}

TEST_F(Controls, TheSliderStopsAtBothEnds) {
    std::vector<int> heard;
    auto& slider = view.add<dral_slider>(
        app, {.size = {400, 36}, .at = centre, .value = 50, .listener = [&](int value) { heard.push_back(value); }});
    driver.tap(centre);
    // A tap reports the value even when it leaves it as it was.
    EXPECT_THAT(heard, testing::ElementsAre(50));
    // The bar runs from CX - 200 to CX + 200, so CX - 100 is a quarter of the way, 25. The other
    // two targets lie beyond the ends and are held at 100 and 0.
    for (const auto& [x, value] : {std::pair{1100.0, 100}, {CX - 100, 25}, {0.0, 0}}) {
        driver.drag(slider.handle().stageBounds().centre(), {x, CY});
        EXPECT_EQ(heard.back(), value);
    }
}

TEST_F(Controls, TheSliderShowsAKnobAtTheEndOfItsFill) {
    auto& slider = view.add<dral_slider>(app, {.size = {400, 36}, .at = centre, .value = 25});
    Box shown;
    for (const Sight& sight : lookAt(app.engine)) {
        // Only what is drawn inside the handle counts, not the handle's own box, which may be
        // larger than the picture.
        if (sight.node == &slider.handle() || !sight.node->isInside(slider.handle())) continue;
        shown = shown.isEmpty() ? sight.box : shown.united(sight.box);
    }
    // Wider and taller than the bar, on it, where the fill ends.
    EXPECT_NEAR(shown.centre().x, CX - 100, 0.5);
    EXPECT_GE(shown.width(), 40);
    // The bar is 36 high and reaches 18 from CY, so a knob reaching 20 stands out above and below.
    EXPECT_LE(shown.top, CY - 20);
    EXPECT_GE(shown.bottom, CY + 20);
}

TEST_F(Controls, ATableTileCountsItsPlayersWithinItsCapacity) {
    auto& tile = view.add<play_table>(app, {.at = centre, .settings = {.bet = 500, .numPlayer = 2}});
    tile.removePlayer();
    EXPECT_FALSE(driver.hasText("500$"));
    // `numPlayer` is the capacity, 2, so the third player adds no icon. The bet shows only once
    // somebody sits at the table.
    for (int i = 0; i < 3; ++i) tile.addPlayer();
    EXPECT_EQ(driver.countImage("playerIcon.png"), 2);
    EXPECT_TRUE(driver.hasText("500$"));
}

TEST_F(Controls, AMultipackFindsAFrameInItsParts) {
    const auto data = platform.files.dataFolder();
    for (const auto& [part, sheet] : {std::pair{0, "highlight_efx"}, {1, "lucky_spin"}}) {
        for (const char* suffix : {".png", ".json"}) {
            system.files.write(system.folder() / fmt::format("pack/part{}{}", part, suffix),
                               *system.files.read(data / "img_v3" / (std::string(sheet) + suffix)));
        }
    }
    // The manager gets a folder and a name prefix, finds part0 and part1 there, and looks a frame
    // up by name alone. A name that neither part holds gives a result that tests false.
    const multipackManager pack(app, (system.folder() / "pack").string(), "part");
    EXPECT_EQ(pack.find("slot_efx_slot_2").number, 2);
    EXPECT_EQ(pack.find("spin_x").name(), "spin_x");
    EXPECT_FALSE(pack.find("btn"));
}

}  // namespace
}  // namespace vemora
