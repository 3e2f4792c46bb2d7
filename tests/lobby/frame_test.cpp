/*
 * Plays the lobby's bars, menus and badges as a user would: a test goes to a scene, taps a picture
 * or a caption, moves time on with step(), and reads back the scene, the overlay, the texts in
 * sight and the server's request counts. Forced answers and app state are put in place before the
 * visit or tap that depends on them. Since visit() also lets 1600 of time pass, tests that must
 * catch a change half way call gotoScene() or step() themselves. The closing part starts from a
 * window of another shape and follows the chat through a resize.
 */
#include "app/config.h"
#include "app/services/promotions.h"
#include "app/social_pictures.h"
#include "engine/engine.h"
#include "kit/avatar.h"
#include "kit/glyphs.h"
#include "lobby_fixture.h"
#include "net/velt_client.h"
#include "platform/desktop/image_codec.h"
#include "screens/install.h"
#include "screens/lobby/frame/bottom_bar.h"
#include "screens/shared/chat_panel.h"

namespace vemora::lobby {
namespace {

using enum RequestCode;

constexpr const char* gateText = "Vui lòng vào chơi game và quay lại sau để sử dụng chức năng";
constexpr const char* megaphone = "\uF0A1";

using Frame = LobbyTest;

// This route takes parameters, so the tests get a ready Visit from here; the loops below can then
// mix it with plain routes.
Visit chooser() {
    return routes::table_chooser_cashout({.zoneId = 13, .lobbyName = "MAUBINH"});
}

TEST_F(Frame, EveryButtonLeadsToItsScreen) {
    using namespace routes;
    // Without this the cash-out button answers with gateText and goes nowhere, as
    // TheFirstRunGateHoldsOnTwoOfTheFourScreens shows.
    app.rememberInfo.timeLogin = 2;
    // Both daily tables are filled by hand, because the daily login button shows a notice to
    // restart when they are missing.
    app.state<Promotions>().daily_login.emplace();
    app.state<Promotions>().consecutive_days_login.emplace();
    constexpr struct {
        Route<> from;
        const char* image;
        Route<> to;
    } ways[] = {
        {main_game, "icon_quydoi.png", cashout},
        {main_game, "icon_xephang.png", top_player},
        {main_game, "icon_FreeXu.png", free_chip_v2},
        {main_game, "icon_friend.png", friends},
        {main_game, "icon_Thu.png", message},
        {main_game, "avaBorder", usercp},
        {main_game, "gold_5", gift_code},
        {main_game, "_gold", topup_new},
        {list_game, "icon_achievement", achievement},
        {list_game, "icon_dailyquest", daily_quest},
        {list_game, "icon_dailylogin", daily_login},
        {list_game, "btn_topup", topup_new},
    };
    for (const auto& [from, image, to] : ways) {
        visit(from);
        tapImage(image);
        step(700);
        // A destination may be a scene or an overlay. An open overlay is compared first, since
        // scene() goes on naming what lies beneath it.
        EXPECT_EQ(overlay().empty() ? scene() : overlay(), to.name) << image;
    }

    visit(main_game);
    tapText(megaphone);
    // From the main lobby the announcements come with a delay: at 300 the lobby is still the
    // scene, at 500 it has given way. From the table chooser below, the change is there with no
    // step after the tap.
    step(300);
    EXPECT_EQ(scene(), main_game.name);
    step(200);
    EXPECT_EQ(scene(), annoucement.name);
    visit(chooser());
    tapText(megaphone);
    EXPECT_EQ(scene(), annoucement.name);
}

TEST_F(Frame, AMenuWhoseAreaTheBuildLeftOutIsNotOpenAndKeepsThePlayerWhereSheWas) {
    using namespace routes;
    // The installer must be replaced before restart(), so that the app that comes up has the
    // lobby's screens alone, without the blank ones of the fixture.
    install = [](App& app) { lobby::install(app); };
    restart();
    app.scenes.add<BlankScreen>(login, app);  // Only the way in, which no lobby menu leads to.
    loginAs("alice");
    // Set again because the restarted app does not keep what a test put into the one before. With
    // the gate and the missing tables out of the way, the notice expected below can only be the
    // one about an area that is not open.
    app.rememberInfo.timeLogin = 2;
    app.state<Promotions>().daily_login.emplace();
    app.state<Promotions>().consecutive_days_login.emplace();
    arriveFromLogin();

    // Each way to another area's screen, with the taps that reach it.
    const std::pair<Visit, std::vector<std::string_view>> ways[] = {
        {main_game, {"icon_quydoi.png"}},
        {main_game, {"icon_xephang.png"}},
        {main_game, {"icon_FreeXu.png"}},
        {main_game, {"icon_friend.png"}},
        {main_game, {"icon_Thu.png"}},
        {main_game, {"avaBorder"}},
        {main_game, {"_gold"}},
        {main_game, {"gold_5"}},
        {main_game, {megaphone}},
        {main_game, {glyphs::settings, "Cấu hình"}},
        {main_game, {glyphs::settings, "Gửi góp ý"}},
        {main_game, {"icon_minigame", "icon_tx"}},
        {main_game, {"icon_minigame", "icon_minipoker"}},
        {main_game, {"icon_minigame", "icon_vongquay"}},
        {list_game, {"icon_achievement"}},
        {list_game, {"icon_dailyquest"}},
        {list_game, {"icon_dailylogin"}},
        {list_game, {"btn_topup"}},
        {list_game, {"gold_5"}},
        {chooser(), {megaphone}},
    };
    for (const auto& [from, taps] : ways) {
        SCOPED_TRACE(taps.back());
        visit(from);
        // Taken once the bars are at rest and compared again after the notice is closed, which
        // catches a bar that began to slide out for a scene that never came.
        const Vec2 balance = placeOf("_chip");
        for (const std::string_view target : taps) {
            // A target is a picture's name or a caption; the picture is tried first, and the text
            // only when no such picture is in sight.
            EXPECT_TRUE(findImage(target) ? tapImage(target) : tapText(target)) << describe();
            // Time passes after each tap, so a menu or the fan has opened before its entry is
            // looked for.
            step(300);
        }
        EXPECT_TRUE(hasText("Chức năng này sẽ được mở trong thời gian sớm nhất. Cám ơn bạn đã ủng hộ Vemora!"))
            << describe();
        if (taps.back() == "icon_xephang.png") shot("lobby/left_out_menu");
        if (taps.back() == "icon_tx") shot("lobby/left_out_mini_game");
        tapAndSettle("Đóng");
        EXPECT_EQ(scene(), from.name);
        EXPECT_EQ(overlay(), "");
        EXPECT_EQ(placeOf("_chip"), balance);
        if (hasImage("icon_tx")) tapImage("icon_minigame");  // Folds the launcher for the next way.
    }
}

// Made fullscreen, or another shape, the lobby shows whole what it laid out, its floating buttons too; the next scene
// is laid out for the new shape.
TEST_F(Frame, AWindowOfAnotherShapeShowsTheWholeLobbyAndTheNextSceneFillsIt) {
    arriveFromLogin();
    const auto whole = [this](std::string_view image) {
        const std::optional<Sight> sight = findImage(image);
        // The shown part equals the whole box only when nothing of the picture is cut off.
        return sight && sight->shown == sight->box;
    };
    for (const auto& [pixels, name] :
         {std::pair(Size{1600, 900}, "lobby/reshaped_16x9"), std::pair(Size{1600, 800}, "lobby/reshaped_2x1"),
          std::pair(Size{1200, 900}, "lobby/reshaped_4x3")}) {
        // Only the window changes in this loop, no scene is visited, so what is checked is the old
        // layout fitted into the new shape.
        system.canvas.resize(pixels);
        step(500);
        shot(name);
        for (const char* image : {"btn_chat", "icon_minigame"}) EXPECT_TRUE(whole(image)) << image << " in " << name;
    }
    visit(routes::main_game);
    // The loop leaves the window at 1200 by 900, and the scene visited after it takes that size.
    // Reordering the shapes would change what is expected here.
    EXPECT_EQ(app.engine.screen().size(), Size(1200, 900));
    // The visible area and the screen coincide, so the new layout leaves no strip of the window
    // outside the screen.
    EXPECT_EQ(app.engine.visibleArea(), app.engine.screen().box());
    for (const char* image : {"btn_chat", "icon_minigame"}) EXPECT_TRUE(whole(image)) << image;
    shot("lobby/reshaped_4x3_anew");
}

// timeLogin stays as the fixture left it, which keeps the gate shut. Each screen is visited afresh
// for each of two buttons, top-up and cash-out, and the latter has another picture in the category
// lobby.
TEST_F(Frame, TheFirstRunGateHoldsOnTwoOfTheFourScreens) {
    const std::pair<Visit, bool> screens[] = {
        {routes::main_game, true}, {chooser(), true}, {routes::main_game_bak, false}, {routes::list_game, false}};
    for (const auto& [screen, isGated] : screens) {
        for (const char* button :
             {"btn_chip", screen.name == routes::list_game.name ? "icon_cashout" : "icon_quydoi.png"}) {
            visit(screen);
            tapImage(button);
            settle();
            EXPECT_EQ(hasText(gateText), isGated) << screen.name << button;
            // This checks both directions: a gated screen must still be there with no overlay,
            // while an open one must have been left or covered.
            EXPECT_EQ(scene() == screen.name && overlay().empty(), isGated);
            // A notice still up could be found by hasText in the next round, where an open screen
            // expects none.
            if (isGated) tapText("Đóng");
        }
    }
}

TEST_F(Frame, TheDailyLoginNeedsItsTables) {
    // The answer carries a status of 1 and no data, so it brings no daily login tables, and the
    // button has nothing to show.
    server.network.force(PROMOTION_CONFIGURE, Value::object({{"status", 1}}));
    visit(routes::list_game);
    tapImage("icon_dailylogin");
    settle();
    EXPECT_TRUE(hasText("Vui lòng khởi động lại game để làm mới dữ liệu"));
}

TEST_F(Frame, AbroadItIsInReviewMode) {
    // The place is set before she arrives, because review mode is decided on the way into the
    // lobby; the test itself never switches it on in this half.
    app._location = "US";
    arriveFromLogin(true);
    shot("lobby/review_mode");
    EXPECT_TRUE(app.underReview);
    // Announcements were asked for on arrival, yet not even the request for them is sent.
    EXPECT_EQ(sent(GET_SYSTEM_MESSAGE), 0);
    EXPECT_FALSE(hasImage("btn_chat") || hasImage("icon_quydoi.png") || hasText(megaphone));
    // The avatar stays in sight but leads nowhere, whereas outside review mode it opens the user's
    // page.
    tapImage("avaBorder");
    settle();
    EXPECT_EQ(scene(), routes::main_game.name);

    visit(routes::list_game);
    tapImage("btn_chip");
    EXPECT_EQ(overlay(), routes::topup_iap.name);

    // On this platform review mode hides the top-up buttons altogether, and a tap on the balance
    // opens nothing. The restarted app needs the login and the blank screens again, and the mode
    // is set directly this time.
    config.platform = "Android";
    restart();
    loginAs("alice");
    blankOtherAreas();
    app.underReview = true;
    visit(routes::list_game);
    EXPECT_FALSE(hasImage("btn_chip") || hasImage("btn_topup"));
    tapImage("_chip");
    EXPECT_EQ(overlay(), "");
}

TEST_F(Frame, ShowsTheNameAndFreshBalances) {
    account.koin = 1'234'567;
    account.gold = 890;
    // Names are measured in bytes: 11 fit, and a longer one keeps at most 9 and gains two dots.
    // "twelve bytes" has 12 and becomes "twelve by..". "Cao Van Đức" has 11 letters but 14 bytes;
    // byte 9 would split the two-byte "Đ", so the cut falls back to 8 and gives "Cao Van ..".
    for (const auto& [name, shown] : {std::pair("eleven byte", "eleven byte"), std::pair("twelve bytes", "twelve by.."),
                                      std::pair("Cao Van Đức", "Cao Van ..")}) {
        app.player.displayName = name;
        visit(routes::main_game);
        EXPECT_TRUE(hasText(shown)) << describe();
    }
    // Thousands are cut, not rounded: 1,234,567 reads 1.234K, where rounding would give 1.235K. A
    // balance of 890 stays as it is.
    EXPECT_TRUE(hasText("1.234K") && hasText("890"));

    // The look-up of her record is refused from here on, and the next scene must go on showing the
    // balance already known.
    server.network.force(GET_USER_INFO, ResultCode::AUTH_ERROR);
    visit(chooser());
    EXPECT_TRUE(hasText("890"));
    EXPECT_EQ(sent(TOP_LEVEL_BY_GAME), 0);
}

// Every scene builds its top bar anew: her picture, decoded once, shows from the first frame of each, even where a
// decode would take longer than a frame, at every shape of the window.
TEST_F(Frame, HerPictureShowsInTheTopBarFromTheFirstFrameOfEachScene) {
    std::vector<Rgba> pixels;
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 150; ++x)
            pixels.push_back((x + y) / 25 % 2 ? Rgba{240, 200, 90, 255} : Rgba{120, 20, 50, 255});
    }
    const auto made = system.folder() / "her.png";
    ASSERT_TRUE(savePng({150, 150, pixels}, made));
    const std::string picture = *system.files.read(made);
    system.http.answer = [&](const HttpRequest&) { return HttpResponse{200, picture}; };
    app.player.fID = "4321";
    downloadOwnPicture(app);
    visit(routes::main_game);
    // The loops below mean something only once the picture has arrived, so the test stops here if
    // it has not.
    ASSERT_TRUE(app.player.avaDownloaded);
    system.canvas.holdsBeside = true;
    for (const Size window : {Size{1200, 800}, Size{1600, 800}, Size{1200, 900}}) {
        system.canvas.resize(window);
        step(500);
        for (const Visit& scene : {chooser(), Visit(routes::main_game)}) {
            // visit() would let 1600 pass and hide the very frames in question, so the scene is
            // entered directly and stepped 16 at a time, 60 frames in all.
            app.scenes.gotoScene(scene);
            int shown = 0;
            for (int frame = 0; frame < 60; ++frame) {
                step(16);
                const auto avatars = findAll<Avatar>();
                // Frames without an avatar pass the assertion in the loop by default. Counting the
                // frames that had one lets the check after the loop prove that something was
                // really examined.
                shown += !avatars.empty();
                for (const Avatar* avatar : avatars) ASSERT_TRUE(avatar->showsSocialPicture()) << "frame " << frame;
            }
            EXPECT_GT(shown, 0) << window.width << "x" << window.height << " " << this->scene();
        }
        shot(shaped("lobby/her_picture"));
    }
}

// Another account logs in on the client while the answer to a look-up of the player before is still on its way.
TEST_F(Frame, ShowsNoBalancesButThePlayersOwn) {
    account.koin = 1'234'567;
    visit(routes::main_game);
    // Order matters: the answer is held, the look-up for alice goes out, and only then does her
    // session expire. The answer is therefore still under way when bob logs in.
    server.network.hold(GET_USER_INFO);
    app.client.getUserInfo(app.player.userId);
    step(50);
    server.notify(account, NotifyCode::NOTIFY_SESSION_EXPIRED, Value::object());
    step(300);
    ASSERT_EQ(app.client.connectionState(), net::VeltConnectionState::DISCONNECTED);

    server::Account& bob = loginAs("bob");
    bob.koin = 5'000;
    visit(routes::main_game);
    // Bob's own balance is confirmed before the held answer is let go, so a different value
    // afterwards could only come from that answer.
    ASSERT_EQ(app.player.koin, 5'000);
    server.network.release();
    step(300);
    EXPECT_EQ(app.player.koin, 5'000);
    EXPECT_FALSE(hasText("1.234K")) << describe();
}

// A recipient looked up by the transfer tab, which closed before the answer came.
TEST_F(Frame, TakesNoBalancesFromAnotherPlayersRecord) {
    server::Account& bob = server.makeAccount("bob");
    bob.koin = 7'654'321;
    visit(routes::main_game);
    // The request is the same as for her own record and differs only in the user it names, so the
    // client has to compare the user before it takes over a balance.
    app.client.getUserInfo(bob.id);
    step(300);
    EXPECT_EQ(app.player.koin, account.koin);
    EXPECT_FALSE(hasText("7.654K")) << describe();
}

TEST_F(Frame, EachButtonHoldsAtMostOneBadge) {
    // Sets the counts, then pushes a bonus notice that makes the client ask for them again, and
    // returns how many badges are in sight.
    const auto announce = [this](int mails) {
        server.network.force(GET_USER_MESSAGE_COUNT, Value::object({{"countMsg", mails}, {"countAchi", 77}}));
        push(NotifyCode::CLAIM_BONUS, Value::object());
        return countImage("hienthithongbao");
    };
    visit(routes::main_game);
    EXPECT_EQ(sent(GET_USER_MESSAGE_COUNT), 1);
    EXPECT_EQ(announce(3), 1);
    // A new count must take the place of the old badge; a second one laid on top would make this
    // 2.
    EXPECT_EQ(announce(4), 1);
    // The achievement count came along too, but this scene shows no badge for it. The category
    // lobby below has both badges.
    EXPECT_TRUE(hasText("4") && !hasText("77"));
    EXPECT_EQ(announce(0), 0);

    visit(routes::list_game);
    EXPECT_EQ(announce(4), 2);
    EXPECT_TRUE(hasText("77"));
}

TEST_F(Frame, TheSettingsMenuOpensItsEntriesAndGoes) {
    app.client_config.fanpage = "http://127.0.0.1/fans";
    app.client_config.downloadURL = "http://127.0.0.1/new";
    arriveFromLogin();
    // Opens the menu, picks an entry and tells whether the menu has folded. False means that it is
    // still open, as when the entry is not there to tap.
    const auto choose = [this](const char* entry) {
        tapAndSettle(glyphs::settings);
        tapAndSettle(entry);
        return !hasImage("bgFeedback");
    };
    tapAndSettle(glyphs::settings);
    shot("lobby/settings_menu");
    // A tap beside the menu only folds it; it must not reach the game icon beneath, which the
    // subscription count confirms.
    tap(placeOf(iconOf(13)));
    settle();
    EXPECT_FALSE(hasImage("bgFeedback"));
    EXPECT_EQ(sent(SUBSCRIBE_GAME), 0);
    tapAndSettle(glyphs::settings);
    key(Key::back);
    settle();
    EXPECT_FALSE(hasImage("bgFeedback")) << "Escape folds it as it closes an overlay";
    EXPECT_EQ(scene(), routes::main_game.name);

    // Any version other than the client's own sends the update entry to the download page. Equal
    // versions, set below, bring a notice instead.
    app.client_config.latest_version = "99";
    EXPECT_TRUE(choose("Điều khoản") && choose("Fanpage") && choose("Cập nhật"));
    // Two addresses for three entries: the terms open no outside page.
    EXPECT_THAT(system.device.openedUrls, testing::ElementsAre("http://127.0.0.1/fans", "http://127.0.0.1/new"));
    app.client_config.latest_version = app.client_config.clientVersion;
    choose("Cập nhật");
    EXPECT_TRUE(hasText("Đã cập nhật phiên bản mới nhất!"));
    tapAndSettle("Đóng");

    // The headline has to be running first, or its absence once the feedback overlay is open would
    // prove nothing.
    ASSERT_TRUE(hasImage("headline"));
    EXPECT_TRUE(choose("Gửi góp ý"));
    EXPECT_EQ(overlay(), routes::feedback.name);
    EXPECT_FALSE(hasImage("headline"));
    key(Key::back);

    // Under review the fan page cannot be reached: the menu stays open and the count of opened
    // pages remains 2.
    app.underReview = true;
    EXPECT_FALSE(choose("Fanpage"));
    EXPECT_EQ(system.device.openedUrls.size(), 2U);
}

TEST_F(Frame, SignsOutOnlyWhenConfirmed) {
    visit(routes::main_game);
    tapAndSettle(glyphs::back);
    tapAndSettle("Từ chối");
    EXPECT_EQ(sent(SIGNOUT), 0);
    tapAndSettle(glyphs::back);
    tapAndSettle("Đồng ý");
    EXPECT_EQ(scene(), routes::login.name);
    // The server's view is checked as well, since the login scene alone would not show that the
    // session ended.
    EXPECT_FALSE(server.sessions.isOnline(account));
}

TEST_F(Frame, LeavesNothingBehindAndStopsNobodyElsesTweens) {
    arriveFromLogin();
    // Goes by way of a sub-lobby to a table chooser and back, then counts what is alive. The first
    // trip sets the measure, so things made once and kept do not count as left behind by the
    // second.
    const auto roundTrip = [this] {
        tapZone(7);
        tapZone(25);
        tapAndSettle(glyphs::back);
        step(2000);
        return stats();
    };
    const Stats first = roundTrip();
    EXPECT_EQ(roundTrip(), first);

    tapImage("icon_Thu.png");
    // The chat is opened while the scene is still changing. Had the change stopped the chat's
    // tween as well, the panel would rest short of its place at 300.
    step(200);
    tapImage("btn_chat");
    settle();
    EXPECT_EQ(scene(), routes::message.name);
    EXPECT_EQ(placeOf("thanhchat").x, 300);
}

}  // namespace
}  // namespace vemora::lobby

namespace vemora::lobby {
namespace {

// Starts in a 1200 by 900 window, so that the test's resize to 1600 by 800 changes the proportions
// and not just the scale.
class Reshaped : public LobbyTest {
protected:
    Reshaped() : LobbyTest({1200, 900}) {}
};

// The chat, which outlives the scenes, is laid out anew with the next scene: at the screen's left edge, between the
// bars, its lines and its mark kept.
TEST_F(Reshaped, TheNextSceneLaysTheChatOutForTheWindowsNewShape) {
    arriveFromLogin();
    const Value user = Value::object({{"id", 99}, {"displayName", "bob"}});
    // The line arrives while the chat is closed, which raises the unread mark. Mark and line must
    // both survive the visit that follows the resize.
    push(NotifyCode::GLOBAL_CHAT, Value::object({{"user", user}, {"message", "Chào"}}));
    system.canvas.resize({1600, 800});
    step(500);
    visit(routes::main_game);
    EXPECT_TRUE(hasImage("chamthan"));
    tapImage("btn_chat");
    step(600);
    const ScreenArea& screen = app.engine.screen();
    const Box panel = findAll<ChatPanel>().at(0)->openBox();
    EXPECT_EQ(panel.left, screen.MINX);
    EXPECT_GE(panel.top, findImage("thanh_tab")->box.bottom);
    EXPECT_LE(panel.bottom, screen.MAXY - BottomBar::reach);
    EXPECT_TRUE(hasText("bob: Chào"));
    // More than one button here would mean that the new layout was added beside the old one.
    EXPECT_EQ(countImage("btn_chat"), 1);
    shot("lobby/reshaped_2x1_chat");
}

}  // namespace
}  // namespace vemora::lobby
