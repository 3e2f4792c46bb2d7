/*
 * Puts the player widgets of the kit on a test view and reads back the images, texts and boxes
 * that come out. The levels test calls plain functions; the others add a widget to the fixture's
 * view, act on it through the driver and then look. Avatars depend on order: the answer to a
 * download and the hold on decoding are set before the call that needs them, and a step of the
 * driver lets the work arrive.
 */
#include <climits>

#include "app/services/zone_list.h"
#include "engine/text.h"
#include "kit/avatar.h"
#include "kit/badges.h"
#include "kit/experience_bar.h"
#include "kit/level_title.h"
#include "kit/progress_row.h"
#include "kit/zone_icon.h"
#include "kit_fixture.h"
#include "net/statistics.h"

namespace vemora {
namespace {

using Players = KitTest;
using testing::ElementsAre;

// From 10 on the tens choose the title and the last digit is the count of half stars: 25 gives
// caothu with 5. Levels below the bands count as 0 half stars, and INT_MAX stays at thanbai with
// 10, one more than the 9 of level 49.
TEST(Levels, FallIntoBandsOfTen) {
    const std::vector<std::tuple<int, std::string, int>> cases{
        {INT_MIN, "Gà", 0}, {9, "Gà", 9},       {10, "Nghiệp Dư", 0},    {25, "caothu", 5},
        {39, "vuabai", 9},  {49, "thanbai", 9}, {INT_MAX, "thanbai", 10}};
    for (const auto& [allLevel, title, halfStars] : cases) {
        const LevelTitle level = LevelTitleRule(allLevel);
        EXPECT_EQ(std::tie(level.title, level.halfStars), std::tie(title, halfStars)) << allLevel;
        // The two lowest bands have no image for their title, so 10 gives false and 25 gives true.
        EXPECT_EQ(level.hasImage, allLevel >= 20);
    }
    // The thresholds differ by row: 49 is level 2 on row 1, while 25 is already level 3 on row 2.
    // A negative count still gives level 1. Only the first element names its type; the bare braces
    // after it take theirs from there.
    for (const auto& [row, actual, level] : {std::tuple{1, -1, 1}, {1, 49, 2}, {2, 25, 3}, {3, 1'000'000, 6}}) {
        EXPECT_EQ(badgeLevel(row, actual), level);
    }
}

TEST_F(Players, StarsEndInAHalf) {
    // Level 13 has 3 half stars, drawn as one whole star and one half, with three more images to
    // make five. ElementsAre checks their order too.
    view.add<LevelStars>(app, {.allLevel = 13, .at = {CX, CY}});
    EXPECT_THAT(driver.images(), ElementsAre("star_bac_1", "star_bac_2", "star_vang_3", "star_vang_3", "star_vang_3"));
    EXPECT_THAT(driver.texts(), ElementsAre("(Nghiệp Dư)"));
}

TEST_F(Players, OnlyAMedalWithARecordOpensItsTooltipAndTheNextTapOnlyClosesIt) {
    // The first record stands under image 1_5 and the second, with its type 999, under 2_1. Image
    // 3_1 has no record, so tapping it opens nothing.
    addBadges(view, app, {{.actual = 5000, .type = 4}, {.type = 999}}, {CX, CY});
    driver.tapImage("3_1");
    EXPECT_THAT(driver.texts(), testing::IsEmpty());
    driver.tapImage("1_5");
    EXPECT_THAT(driver.texts(), ElementsAre("Cao thủ Chặt 2", "Cấp độ \"Cao thủ\""));
    // This medal has a record and could open, but the tap is spent on closing the open tooltip.
    // The same tap repeated below then opens it.
    driver.tapImage("2_1");
    EXPECT_THAT(driver.texts(), testing::IsEmpty());
    driver.tapImage("2_1");
    // Type 999 has no name to add, so the title ends after its space, yet the tooltip still opens.
    EXPECT_TRUE(driver.hasText("Cao thủ "));
}

TEST_F(Players, AMedalsTooltipLeavesItsRowToBeReadAndStaysOnTheScreen) {
    const ScreenArea& screen = app.engine.stage().screen();
    // The second height is 40 from the bottom edge, where there is little room below the medal for
    // a tooltip.
    for (const double y : {CY, screen.MAXY - 40}) {
        view.clear();
        auto& level = view.add<Text>({.text = "Level 12", .size = 30, .at = {CX - 120, y}});
        addBadges(view, app, {{.actual = 5000, .type = 4}}, {CX + 150, y});
        driver.tapImage("1_5");
        const Box medal = driver.findImage("1_5")->box;
        for (const char* line : {"Cao thủ Chặt 2", "Cấp độ \"Cao thủ\""}) {
            const Box box = driver.findText(line)->box;
            EXPECT_TRUE(box.intersection(medal).isEmpty()) << line << " at " << y;
            EXPECT_TRUE(box.intersection(level.bounds()).isEmpty()) << line << " at " << y;
            EXPECT_TRUE(box.top > screen.MINY && box.bottom < screen.MAXY) << line << " at " << y;
        }
        // Closes the tooltip, because the next round needs its first tap to open one and not to
        // close this one.
        driver.tap({CX, CY});
    }
}

TEST_F(Players, EveryLargeFaceIsFoundAtFullSize) {
    for (const char* face : {"card_1_1", "card_9_4", "card_10_1", "card_13_4"}) {
        EXPECT_EQ(app.assets.find("cards_full", face).size(), Size(244, 328)) << face;
    }
    EXPECT_EQ(app.assets.find("cards_full", 37).size(), Size(244, 328)) << "the back keeps its number";
}

TEST_F(Players, UnknownNamesFromTheServerFallBackQuietly) {
    // Neither an unknown name nor an id that would climb out of its folder as a path gives a
    // picture, so picture 1 is shown.
    auto& avatar = view.add<Avatar>(app, {.avatar = "nobody", .fID = "../../x"});
    EXPECT_EQ(avatar.image().picture().name(), "1");

    // The large icon goes by id and the small one by name: zone 9 gives icon_lobby_9.png and
    // small_PHOM. Zone 77 is listed under a name without an icon and zone 6 is not listed at all;
    // both get the same fallbacks.
    app.state<ZoneList>().listZone = {{.id = 9, .name = "PHOM"}, {.id = 77, .name = "NEW"}};
    EXPECT_THAT(std::string(zoneIcon(app, 9).name()), testing::EndsWith("icon_lobby_9.png"));
    EXPECT_EQ(smallZoneIcon(app, 9).name(), "small_PHOM");
    for (const int zoneId : {77, 6}) {
        EXPECT_THAT(std::string(zoneIcon(app, zoneId).name()), testing::EndsWith("icon_lobby_-1.png"));
        EXPECT_EQ(smallZoneIcon(app, zoneId).name(), "small_dral");
    }
}

TEST_F(Players, ALatePictureNeverReachesTheSeatsNextOccupant) {
    system.http.answer = [this](const HttpRequest&) {
        return HttpResponse{200, *system.files.read(system.files.dataFolder() / "img/mask.png")};
    };
    auto& avatar = view.add<Avatar>(app, {});
    avatar.download("first");
    // The chosen picture changes while the first download is still under way, so its answer
    // arrives for a player who has left. The second download must still show, which proves that
    // dropping one answer does not block later ones.
    avatar.setPicture("f1");
    driver.step(100);
    EXPECT_EQ(avatar.image().picture().name(), "f1");
    avatar.download("second");
    driver.step(100);
    EXPECT_TRUE(avatar.showsSocialPicture());
}

// A profile picture takes long to decode, so the frame never waits for it: the avatar shows the chosen one until it is
// decoded, and once given another player it never shows the earlier one's, stored or downloaded.
TEST_F(Players, AProfilePictureShowsOnceDecodedBesideTheFrameAndOnlyForItsPlayer) {
    const std::string mask = *system.files.read(system.files.dataFolder() / "img/mask.png");
    // Written before the avatar exists, these are the stored pictures, found as the fID with .png
    // added.
    for (const char* id : {"first", "second"}) {
        ASSERT_TRUE(system.files.write(system.files.cachesFolder() / (std::string(id) + ".png"), mask));
    }
    // The bad answer has status 200 as well, so only decoding can tell that it is no picture.
    system.http.answer = [&](const HttpRequest& request) {
        return HttpResponse{200, request.url.find("noise") == std::string::npos ? mask : "<html>no picture</html>"};
    };
    const auto shown = [](const Avatar& avatar) { return std::string(avatar.image().picture().name()); };
    // Set before the avatar is built, since that is when its stored picture starts to load. While
    // it is true a decode stays pending; clearing it and stepping lets the decode finish.
    system.canvas.holdsBeside = true;
    auto& avatar = view.add<Avatar>(app, {.avatar = "f1", .fID = "first"});
    driver.step(100);
    EXPECT_EQ(shown(avatar), "f1") << "not before it is decoded";
    EXPECT_FALSE(avatar.showsSocialPicture());
    system.canvas.holdsBeside = false;
    driver.step(20);
    EXPECT_EQ(shown(avatar), "first.png");

    system.canvas.holdsBeside = true;
    avatar.setPicture("f2", "second");
    EXPECT_EQ(shown(avatar), "f2") << "the next player's chosen one at once";
    avatar.download("third");
    driver.step(100);
    EXPECT_EQ(shown(avatar), "f2") << "downloaded but not decoded";
    // The stored picture of second and the download of third are both still undecoded here and
    // belong to earlier players. When the hold ends they must not replace f3, and the failed
    // decode of noise leaves it as well.
    avatar.setPicture("f3");
    avatar.download("noise");
    driver.step(100);
    system.canvas.holdsBeside = false;
    driver.step(20);
    EXPECT_EQ(shown(avatar), "f3") << "neither the stored nor the downloaded picture of the players before";
    EXPECT_TRUE(system.files.exists(system.files.cachesFolder() / "third.png")) << "kept, since it can be shown";
    EXPECT_FALSE(system.files.exists(system.files.cachesFolder() / "noise.png")) << "dropped once its decode failed";
}

TEST_F(Players, ADownloadThatIsNoImageLeavesTheChosenAvatar) {
    system.http.answer = [](const HttpRequest&) { return HttpResponse{200, "<html>Sorry</html>"}; };
    auto& avatar = view.add<Avatar>(app, {.avatar = "f1"});
    avatar.download("page");
    driver.step(100);
    EXPECT_EQ(avatar.image().picture().name(), "f1");
}

TEST_F(Players, ProgressIsCappedAndATargetOfZeroHasNoFill) {
    // With a target of zero there is no share to draw, so the fill is left out, and the 3 is
    // capped to the target, giving 0/0.
    view.add<ProgressRow>(app, {.width = 1182, .actual = 3, .target = 0, .koin = 1'234'567});
    // Checked before the next row is added, because that row has a fill and both stay in the view.
    EXPECT_FALSE(driver.hasImage("progressbar_2"));
    EXPECT_THAT(driver.texts(), testing::IsSupersetOf({"0/0", "x1.234.567", "Đi đến"}));

    // An actual of 12 is capped to the target of 10 in the text and in the fill. The claimable
    // state also changes the button to one whose tap runs onRelease.
    view.add<ProgressRow>(app, {.index = 1,
                                .width = 1182,
                                .actual = 12,
                                .target = 10,
                                .state = ProgressRow::State::claimable,
                                .onRelease = note("x")});
    EXPECT_LE(driver.findImage("progressbar_2")->box.right, driver.findImage("progressbar_1")->box.right);
    EXPECT_TRUE(driver.hasText("10/10"));
    driver.tapText("Nhận");
    EXPECT_EQ(calls, "x");

    // The fill is the bar's own height and its share of the bar's length, but never runs past the bar's end.
    for (const auto& [actual, width] : {std::pair{5, 257.0}, {10, 511.0}}) {
        view.clear();
        view.add<ProgressRow>(app, {.width = 1182, .actual = actual, .target = 10});
        const Box fill = driver.findImage("progressbar_2")->box, back = driver.findImage("progressbar_1")->box;
        // The bar is 514 long, so 5 of 10 fills 257. All of it would be 514, but the fill starts 3
        // in from the left, which leaves 511.
        EXPECT_NEAR(fill.width(), width, 0.01) << actual;
        EXPECT_NEAR(fill.height(), back.height(), 0.01);
        EXPECT_NEAR(fill.left, back.left + 3, 0.01);
    }
}

TEST_F(Players, ExperienceIsWrittenWithoutTrailingZeros) {
    // Two decimals at most are kept, so a third becomes 33.33%. Unlike the progress row, 150 is
    // written as it is and not capped.
    for (const auto& [percent, text] : {std::pair{100 / 3.0, "33.33%"}, {0.0, "0%"}, {150.0, "150%"}}) {
        view.add<ExperienceBar>(app, {.percent = percent, .at = {CX, CY}});
        EXPECT_TRUE(driver.hasText(text)) << text;
    }
}

}  // namespace
}  // namespace vemora
