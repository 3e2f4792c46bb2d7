/*
 * Tests what runs alongside the lobby's screens: the chat, the headline ticker, the pop-up
 * notices, the promotions, the launcher of the mini games and the announcements. Messages come in
 * as server pushes or as forced answers, and the tests check what is shown, what the app's state
 * holds and how often the client asked. Several of these services outlive a scene, so many tests
 * change scenes or open a dialog half way. Floods, oversized texts, refusals and late answers
 * check that queues and texts stay within their limits.
 */
#include "app/services/lobby_services.h"
#include "app/services/mini_games.h"
#include "app/services/promotions.h"
#include "base/amounts.h"
#include "engine/engine.h"
#include "engine/text.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_input.h"
#include "kit/dialog_plate.h"
#include "kit/glyphs.h"
#include "kit/kavo_popup.h"
#include "lobby_fixture.h"
#include "screens/lobby/services/notice_popups.h"

namespace vemora::lobby {
namespace {

using enum RequestCode;

class Services : public LobbyTest {
protected:
    // Delivers a chat line from the given user. The id matters as well as the name: -1 gets a
    // colour of its own, as the first test shows.
    void hear(std::int64_t userId, const std::string& name, const std::string& message) {
        const Value user = Value::object({{"id", userId}, {"displayName", name}});
        push(NotifyCode::GLOBAL_CHAT, Value::object({{"user", user}, {"message", message}}));
    }
    void openChat() {
        tapImage("btn_chat");
        step(600);
    }
    // The tap gives the field the focus, without which the typed text and Enter would have nowhere
    // to go.
    void say(std::string_view text) {
        tapNode(field());
        type(text);
        key(Key::enter);
        step(50);
    }
    TextInput& field() { return *findAll<TextInput>().at(0); }
    // The cast holds because findText yields text nodes; value() throws if the text is not in
    // sight, so a missing line fails here and not as a wrong colour.
    Color colorOf(std::string_view text) { return static_cast<Text*>(findText(text).value().node)->color; }

    // The list travels as JSON text inside a string field, not as a nested array.
    void serveMessages(const char* json) {
        server.network.force(GET_SYSTEM_MESSAGE, Value::object({{"messages", json}}));
    }
};

TEST_F(Services, ChatEchoesALineAndKeepsOneThatCameTooSoon) {
    arriveFromLogin();
    hear(-1, "Vemora", "Chúc mừng năm mới!");
    hear(99, "Bác Sáu", "Ai vào Phỏm không?");
    EXPECT_TRUE(hasImage("chamthan"));
    openChat();
    EXPECT_FALSE(hasImage("chamthan"));

    // She has sent nothing yet, so the wait that refuses this line runs from the two lines just
    // heard. In the composition test below, where none was heard, her first line goes out at once.
    say("Em vào ngay");
    EXPECT_TRUE(hasText("Vui lòng không chat quá nhanh."));
    EXPECT_EQ(field().text(), "Em vào ngay");
    EXPECT_EQ(sent(GLOBAL_CHAT), 0);

    // The refused text is still in the field, so once the wait is over the send button alone is
    // enough.
    step(5000);
    tapImage("icon_send");
    step(50);
    shot("lobby/chat");
    EXPECT_EQ(field().text(), "");
    // Three colours for three kinds of sender: her own lines, those of user -1, and those of other
    // players.
    EXPECT_EQ(colorOf("alice: Em vào ngay"), app.theme.warningColor);
    EXPECT_EQ(colorOf("Vemora: Chúc mừng năm mới!"), Color::rgb(200, 0, 0));
    EXPECT_EQ(colorOf("Bác Sáu: Ai vào Phỏm không?"), app.theme.mainTextColor);

    step(5000);
    // A lone space is not sent, and the count stays at 1. It does not start the wait again either,
    // since the two spaces that follow directly do go out.
    say(" ");
    EXPECT_EQ(sent(GLOBAL_CHAT), 1);
    say("  ");
    EXPECT_EQ(sent(GLOBAL_CHAT), 2);
}

TEST_F(Services, AWordInCompositionWhenSendIsTappedGoesOutWithItsOwnMessageOnly) {
    arriveFromLogin();
    openChat();
    tapNode(field());
    // The word is still being composed when send is tapped, so the tap has to finish it first. If
    // it lingered in the field, the second message would begin with it and the exact texts below
    // would not be found.
    system.window.typeComposing("Em vào");
    tapImage("icon_send");
    // Long enough for the second message not to be refused as too quick.
    step(5000);
    tapNode(field());
    system.window.typeComposing("ngay");
    system.window.pressKey(Key::enter);
    step(50);
    EXPECT_TRUE(hasText("alice: Em vào"));
    EXPECT_TRUE(hasText("alice: ngay")) << describe();
    EXPECT_EQ(sent(GLOBAL_CHAT), 2);
}

TEST_F(Services, TheOpenChatShowsTheNewestLinesAndShieldsTheLobby) {
    arriveFromLogin();
    for (int line = 1; line <= 50; ++line) hear(99, "bob", std::to_string(line));
    tapImage("btn_chat");
    tapImage("btn_chat");  // Under way: ignored.
    step(600);
    EXPECT_TRUE(hasText("bob: 50"));
    // Scrolling to the start shows the oldest line kept. Of 50 lines heard the first is gone, so
    // the chat holds 49. The match is on the whole text, or "bob: 10" would pass for "bob: 1".
    findAll<ScrollView>().back()->scrollToStart();
    EXPECT_TRUE(hasText("bob: 2") && !hasText("bob: 1"));

    // A tap outside the open panel closes it and goes no further: no game is subscribed to.
    tap(placeOf(iconOf(16)));
    settle();
    EXPECT_FALSE(hasImage("thanhchat"));
    EXPECT_EQ(sent(SUBSCRIBE_GAME), 0);

    // Once the chat is removed, a line that still arrives must not bring it back.
    app.state<GlobalChat>().remove();
    hear(99, "bob", "too late");
    EXPECT_FALSE(hasImage("btn_chat"));
}

TEST_F(Services, PushedHeadlinesWaitForANormalOneAndThenGoFirst) {
    // With an empty list no ticker runs, and the pushed headlines are kept until a normal one
    // gives it a reason to start.
    serveMessages("[]");
    arriveFromLogin();
    for (const char* text : {"first", "second"})
        push(NotifyCode::NOTIFY_HEADLINE_MESSAGE, Value::object({{"message", text}}));
    EXPECT_FALSE(hasImage("headline"));

    serveMessages(R"([{"contentData":"normal"}])");
    // The end of an overlay makes the screen ask for the messages again, this time with a normal
    // headline in the answer.
    app.currentScreen()->overlayEnded();
    ASSERT_TRUE(waitForText("first"));
    const double start = findText("first")->box.left;
    step(1000);
    // The text moves left by 120 in each 1000 of time, at an even pace.
    EXPECT_EQ(findText("first")->box.left, start - 120);
    for (const char* next : {"second", "normal"}) EXPECT_TRUE(waitForText(next, 8000)) << next;
    // The normal headline starts over after it has left the screen.
    EXPECT_TRUE(waitFor([this] { return !hasText("normal"); }));
    EXPECT_TRUE(waitForText("normal", 500));

    // While a ticker runs, another such call neither asks again nor adds a second ticker: the
    // count stays at the two requests made before.
    app.currentScreen()->overlayEnded();
    EXPECT_EQ(sent(GET_SYSTEM_MESSAGE), 2);
    EXPECT_EQ(countImage("headline"), 1);
}

TEST_F(Services, TheTickerKeepsAHundredOfTheHeadlinesThatAnAnswerBrings) {
    Value::Array messages;
    for (int index = 0; index < 1000; ++index)
        messages.push_back(Value::object({{"contentData", fmt::format("h{}", index)}}));
    serveMessages(Value(messages).dump().c_str());
    arriveFromLogin();
    std::set<int> shown;
    // Looks at the screen every 500 for 120,000 in all, and collects the numbers of the headlines
    // that pass. The letter followed by a digit tells "h0" to "h999" from other texts that start
    // with an h.
    for (int sample = 0; sample < 240; ++sample) {
        step(500);
        for (const std::string& text : texts()) {
            if (text.size() > 1 && text[0] == 'h' && std::isdigit(static_cast<unsigned char>(text[1])))
                shown.insert(std::stoi(text.substr(1)));
        }
    }
    // Makes sure that several headlines really went by, since the upper bound below would say
    // little about only one or two.
    EXPECT_GE(shown.size(), 5U);
    EXPECT_LT(*shown.rbegin(), 100) << "the first hundred stay; the rest are dropped";
}

TEST_F(Services, AHeadlineOrAChatLineLongerThanAnyShownIsCutShort) {
    serveMessages("[]");
    arriveFromLogin();
    const std::string huge(300'000, 'x');
    hear(99, "Bác Sáu", huge);
    push(NotifyCode::NOTIFY_HEADLINE_MESSAGE, Value::object({{"message", huge}}));
    // The huge headline is pushed and thus waits for a normal one, so the list has to bring one
    // before it can be seen.
    serveMessages(R"([{"contentData":"normal"}])");
    app.currentScreen()->overlayEnded();
    openChat();
    const auto longOnes = [this] {
        std::vector<std::string> found;
        for (const std::string& text : texts()) {
            if (text.find("xxxx") != std::string::npos) found.push_back(text);
        }
        return found;
    };
    ASSERT_TRUE(waitFor([&] { return longOnes().size() == 2; })) << describe();
    for (const std::string& text : longOnes()) {
        // The limit covers the whole text as shown, with the sender's name in the chat line and
        // the three dots included.
        EXPECT_LE(text.size(), 1024U);
        EXPECT_TRUE(text.ends_with("xxx...")) << text.substr(0, 20);
    }
}

TEST_F(Services, ATickerThatWasDueDoesNotRiseOverAnOverlayOrTheNextScene) {
    arriveFromLogin();
    for (const char* button : {"gold_5", "avaBorder"}) {
        // gotoScene() is used because visit() would let 1600 pass, time enough for the ticker to
        // rise before the tap. At 300 it is due but not yet up.
        app.scenes.gotoScene(routes::main_game);
        step(300);
        tapImage(button);
        EXPECT_FALSE(waitForImage("headline", 1500)) << button;
    }
}

TEST_F(Services, AChangedBalanceIsExplainedAndShown) {
    using enum net::UpdateMoneyTypeCode;
    // A gain and a loss are worded differently, and a change of 0 counts as a gain. Chip type 0 is
    // paid in Xu; the others here, 1 and 5, in Ruvo. Type 99 has no reason of its own and gets the
    // plain sentence. The two spaces after small amounts are part of the text: 50 is followed by
    // two, 2.500K by one.
    constexpr struct {
        Money change;
        int chipType;
        net::UpdateMoneyTypeCode type;
        const char* text;
    } updates[] = {
        {-50, 0, CARD, "Tài khoản vừa bị trừ 50  Xu. Liên hệ hotline để biết thêm chi tiết."},
        {0, 0, CARD, "Tài khoản vừa nạp thành công 0  Xu từ giao dịch thẻ cào."},
        {2'500'000, 0, VIDEO_ADS, "Xem video thành công, nhận thưởng 2.500K Xu"},
        {7, 1, BY_GIFT_CODE, "Nhận thưởng thành công 7  Ruvo từ Giftcode!"},
        {7, 5, ORVEL_CHARGING, "Tài khoản vừa được nạp thành công 7  Ruvo từ cổng thanh toán Vemora."},
        {7, 1, net::UpdateMoneyTypeCode(99), "Tài khoản vừa nạp thành công 7  Ruvo"},
    };
    visit(routes::main_game);
    for (Money total = 100; const auto& [change, chipType, type, text] : updates) {
        // The members of a braced list are evaluated in order, so the total is raised before
        // bonus_point_total reads it. Totals run from 101 to 106.
        push(NotifyCode::UPDATE_MONEY, Value::object({{"change", change},
                                                      {"total", ++total},
                                                      {"chipType", chipType},
                                                      {"type", type},
                                                      {"bonus_point_total", total}}));
        EXPECT_TRUE(hasText(text) && hasText(std::to_string(total))) << describe();
        // The balance becomes the total that the server names. It is not the old balance plus the
        // change, which would give other numbers here.
        EXPECT_EQ(chipType == 0 ? app.player.koin : app.player.gold, total);
        EXPECT_EQ(app.player.bonus_point, total);
        tapAndSettle("Đóng");
    }
}

TEST_F(Services, AFloodOfChangesLeavesOnePopupOfEachKindAndTheBalancesRight) {
    using enum net::UpdateMoneyTypeCode;
    visit(routes::main_game);
    const std::size_t nodesBefore = stats().nodes;
    server::Account& player = *server.accounts.find(app.player.userId);
    // Books the change on the server's own account first, so each notice carries the true running
    // total. It calls notify() directly because push() would step after every change and there
    // would be no flood.
    const auto change = [&](Money amount, int chipType, int type) {
        Money& balance = chipType == 0 ? player.koin : player.gold;
        balance += amount;
        server.notify(player, NotifyCode::UPDATE_MONEY,
                      Value::object({{"change", amount}, {"total", balance}, {"chipType", chipType}, {"type", type}}));
    };
    for (int round = 0; round < 2000; ++round) {
        change(1000, 0, int(CARD));
        change(-10, 0, int(CARD));
        change(2000, 1, int(CARD));
        change(1, 0, 100 + round);  // Reasons that no table names read alike.
        // Only rounds 0, 500, 1000 and 1500 let time pass, so thousands of notices arrive between
        // frames.
        if (round % 500 == 0) step(20);
    }
    step(400);
    // Changes alike in direction, coin and reason share one popup, which adds up their amounts.
    // Over 2000 rounds that makes 2,000,000 and minus 20,000 by card in Xu, 4,000,000 by card in
    // Ruvo, and 2000 for the reasons without a name.
    EXPECT_EQ(findAll<kavo_popup>().size(), 4U) << describe();
    EXPECT_LT(stats().nodes, nodesBefore + 200);
    EXPECT_EQ(app.player.koin, player.koin);
    EXPECT_EQ(app.player.gold, player.gold);
    for (const std::string& text :
         {fmt::format("Tài khoản vừa nạp thành công {}  Xu từ giao dịch thẻ cào.", convert_number(2'000'000)),
          fmt::format("Tài khoản vừa bị trừ {}  Xu. Liên hệ hotline để biết thêm chi tiết.", convert_number(20'000)),
          fmt::format("Tài khoản vừa nạp thành công {}  Ruvo từ giao dịch thẻ cào.", convert_number(4'000'000)),
          fmt::format("Tài khoản vừa nạp thành công {}  Xu", convert_number(2000))}) {
        EXPECT_TRUE(hasText(text)) << text << describe();
    }

    shot("lobby/notices_folded");

    // A change after its popup was closed opens a popup of its own, with its own amount.
    for (int popup = 0; popup < 4; ++popup) tapAndSettle("Đóng");
    change(7, 0, int(CARD));
    change(-7, 0, int(CARD));
    step(400);
    EXPECT_TRUE(hasText("Tài khoản vừa nạp thành công 7  Xu từ giao dịch thẻ cào.")) << describe();
    EXPECT_TRUE(hasText("Tài khoản vừa bị trừ 7  Xu. Liên hệ hotline để biết thêm chi tiết.")) << describe();
    EXPECT_EQ(findAll<kavo_popup>().size(), 2U) << describe();
}

TEST_F(Services, MessagesPopUpOneAtATimeInAnySceneUntilTheLoginStopsThem) {
    const auto announce = [this](const std::string& message) {
        push(NotifyCode::GENERAL_MESSAGE_NOTIFICATION, Value::object({{"message", message}}));
    };
    visit(routes::main_game);
    visit(routes::usercp);
    // The length picks the card: 119 bytes still fit the small one, 120 take the large one. The
    // repeated message is dropped, so two closings are enough for three announcements.
    announce(std::string(119, 'a'));
    announce(std::string(119, 'a'));
    announce(std::string(120, 'b'));
    EXPECT_EQ(countImage("layout_nho.png"), 1);
    EXPECT_EQ(countImage("layout_popup.png"), 0);
    tapAndSettle("Đóng");
    EXPECT_EQ(countImage("layout_popup.png"), 1) << "the next waits until the one before is closed";
    tapAndSettle("Đóng");
    EXPECT_THAT(findAll<kavo_popup>(), testing::IsEmpty()) << "a message told twice in a row shows once";

    for (int message = 0; message < 5000; ++message) announce(fmt::format("Tin số {}", message));
    step(20);
    EXPECT_EQ(findAll<kavo_popup>().size(), 1U);
    tapAndSettle("Đóng");
    // Message 0 is shown at once and the others queue, where the oldest give way when the queue is
    // full. With M places the queue ends up holding 5000 - M to 4999, so 5000 - M comes next.
    EXPECT_TRUE(hasText(fmt::format("Tin số {}", 5000 - NoticePopups::mostWaitingMessages))) << describe();

    // After this, closing the open message brings up none of those still waiting, and a new one is
    // ignored.
    app.state<ServerNotices>().stopListening();
    tapAndSettle("Đóng");
    announce("Sau khi đăng xuất");
    EXPECT_THAT(findAll<kavo_popup>(), testing::IsEmpty());
}

TEST_F(Services, AMessageLongerThanAnyCardShowsIsCutWithoutSplittingALetter) {
    visit(routes::main_game);
    // The letter "ố" takes 3 bytes. A third of the limit in letters therefore just fits and is
    // shown whole, while 200,000 letters make 600,000 bytes and are cut.
    for (const std::size_t letters : {NoticePopups::mostMessageBytes / 3, std::size_t{200'000}}) {
        std::string message;
        for (std::size_t letter = 0; letter < letters; ++letter) message += "ố";
        push(NotifyCode::GENERAL_MESSAGE_NOTIFICATION, Value::object({{"message", message}}));
        step(20);
        const auto popups = findAll<kavo_popup>();
        ASSERT_EQ(popups.size(), 1U);
        const std::string& shown = popups[0]->text();
        if (message.size() <= NoticePopups::mostMessageBytes) {
            EXPECT_EQ(shown, message);
        } else {
            EXPECT_LE(shown.size(), NoticePopups::mostMessageBytes);
            // Three bytes go to the dots and up to two more are given up to end on a whole letter,
            // so at most 5 bytes of the limit stay unused.
            EXPECT_GT(shown.size(), NoticePopups::mostMessageBytes - 6);
            EXPECT_EQ(shown, message.substr(0, shown.size() - 3) + "...");
        }
        tapAndSettle("Đóng");
    }
}

TEST_F(Services, APromotionRunsOnlyInItsWindow) {
    // The visit to the main lobby makes the client fetch the forced configuration.
    const auto configure = [this](const char* json) {
        server.network.force(PROMOTION_CONFIGURE, *Value::parse(json));
        visit(routes::main_game);
    };
    // Both references stay bound to the app's one state object, so after each configure() they
    // show the new values without being fetched again.
    const Promotions& state = app.state<Promotions>();
    const PromotionTable& table = state.promotionTable;
    // The status is accepted as text as well as a number. The card offer doubles and is within its
    // dates. The sms offer is within its dates too, but a factor of 1 is no promotion. The iap
    // offer ended in 2021, so its factor stays 1 and not 3, while first_multiply is taken over
    // regardless of the dates. This holds as long as the client's clock reads a time between 2021
    // and 2037.
    configure(R"({"status":"0","data":{"days_login":{"days":[{"amount":5}],"month":1,"year":2027},
        "card":{"multiply":2,"fromDate":"2020/01/01 00:00","toDate":"2037/01/01 00:00"},
        "sms":{"multiply":1,"fromDate":"2020/01/01 00:00","toDate":"2037/01/01 00:00"},
        "iap":{"multiply":3,"first_multiply":4,"fromDate":"2020/01/01 00:00","toDate":"2021/01/01 00:00"}}})");
    EXPECT_TRUE(table.isPromotion && table.cardPromotion);
    EXPECT_FALSE(table.smsPromotion || table.iapPromotion);
    EXPECT_EQ(table.cardMultiplyCase, 2);
    EXPECT_EQ(table.iapMultiply, 1);
    EXPECT_EQ(state.first_multiply, 4);

    // An answer with status 1 leaves the running promotions alone but sets first_multiply back to
    // 1.
    configure(R"({"status":1})");
    EXPECT_TRUE(table.cardPromotion);
    EXPECT_EQ(state.first_multiply, 1);

    // Empty data ends the promotions, yet the daily login table from the first answer is kept.
    configure(R"({"status":0,"data":{}})");
    EXPECT_FALSE(table.isPromotion);
    EXPECT_TRUE(state.daily_login);
}

// Takes the place of the real mini games: it reports them as built, so the launcher offers them,
// and notes each one opened, in order.
struct RecordedGames final : MiniGames {
    bool isBuilt() const override { return true; }
    void open(MiniGame game) override { opened.push_back(game); }
    std::vector<MiniGame> opened;
};

TEST_F(Services, TheLauncherFansOutFoldsAndFollowsTheFinger) {
    app.provide<MiniGames, RecordedGames>();
    visit(routes::main_game);
    const Vec2 home{1140, 732};
    // A move this short counts as a tap: the fan opens and the button stays at home.
    drag(home, home + Vec2{-10, 10});
    step(300);
    shot("lobby/launcher");
    EXPECT_EQ(placeOf("icon_minigame"), home);
    // The fan stays open after a choice, so three games can be picked one after another.
    for (const char* game : {"icon_vongquay", "icon_tx", "icon_minipoker"}) tapImage(game);
    EXPECT_THAT(app.state<RecordedGames>().opened,
                testing::ElementsAre(MiniGame::luckySpin, MiniGame::taiXiu, MiniGame::miniPoker));

    // With the fan open, a tap elsewhere folds it and does not reach the game icon beneath.
    tap(placeOf(iconOf(7)));
    step(300);
    EXPECT_FALSE(hasImage("icon_tx"));
    EXPECT_EQ(sent(SUBSCRIBE_GAME), 0);

    // The button is dropped near the corner but kept 60 from the left and bottom edges, so in this
    // 1200 by 800 window it comes to rest at (60, 740). Place and open fan both carry over to the
    // next scene.
    drag(home, {5, 795});
    visit(routes::list_game);
    EXPECT_EQ(countImage("icon_minigame"), 1);
    EXPECT_EQ(placeOf("icon_minigame"), Vec2(60, 740));
    EXPECT_TRUE(hasImage("icon_vongquay"));
}

TEST_F(Services, TheLauncherLiesBeneathEveryDialogAndComesBackWhereItWas) {
    app.provide<MiniGames, RecordedGames>();
    visit(routes::main_game);
    const Vec2 placed{150, 650};  // Beside the dialogs' cards.
    drag({1140, 732}, placed);    // Its release opens the fan.
    step(300);
    ASSERT_TRUE(hasImage("icon_tx"));
    // Adds up the colour channels of one pixel, which is enough to tell whether a dialog's dim
    // lies over that spot.
    const auto brightness = [this](Vec2 at) {
        const Rgba pixel = screenshot().at(static_cast<int>(at.x), static_cast<int>(at.y));
        return pixel.red + pixel.green + pixel.blue;
    };
    // Measured 30 below the button's centre, before any dialog is up, as the reference for the
    // comparisons that follow.
    const int bright = brightness(placed + Vec2{0, 30});

    // Over a popup on the stage the fan folds, the button darkens with the screen, and a tap on it reaches the
    // popup's dim alone.
    showMessage(app, "Trên sân khấu");
    step(400);
    EXPECT_FALSE(hasImage("icon_tx"));
    EXPECT_LT(brightness(placed + Vec2{0, 30}), bright / 2);
    tap(placed);
    step(400);
    EXPECT_FALSE(hasText("Trên sân khấu"));
    EXPECT_FALSE(hasImage("icon_tx"));
    EXPECT_TRUE(app.state<RecordedGames>().opened.empty());

    // A dialog in the scene that goes at once, with the button in its layer: the button stays where it was put.
    auto& inScene = app.scenes.current()->add<DialogPlate>(app, {.title = "TRONG CẢNH"});
    step(100);
    EXPECT_LT(brightness(placed + Vec2{0, 30}), bright / 2);
    inScene.remove();
    // A single step after the dialog goes, so the button must be back in its place at once and at
    // full brightness, with no animation to wait for.
    step();
    EXPECT_EQ(countImage("icon_minigame"), 1);
    EXPECT_EQ(placeOf("icon_minigame"), placed);
    EXPECT_EQ(brightness(placed + Vec2{0, 30}), bright);
    tap(placed);
    step(300);
    EXPECT_TRUE(hasImage("icon_tx"));
}

TEST_F(Services, TheChatLiesBeneathEveryDialogOpenOrClosedAndKeepsItsLines) {
    arriveFromLogin();
    hear(99, "bob", "Chào cả nhà");
    const Vec2 toggle = placeOf("btn_chat");
    const Vec2 lines{200, 400};  // Inside the panel while it is open.
    const auto brightness = [this](Vec2 at) {
        const Rgba pixel = screenshot().at(static_cast<int>(at.x), static_cast<int>(at.y));
        return pixel.red + pixel.green + pixel.blue;
    };
    const int bright = brightness(toggle);

    // Over a popup on the stage the closed panel's button darkens with the screen, and a tap on it reaches the
    // popup's dim alone.
    showMessage(app, "Trên sân khấu");
    step(400);
    EXPECT_LT(brightness(toggle), bright / 2);
    // The popup's dim takes this tap: the popup closes and the panel stays shut, though the tap
    // was on the chat's button.
    tap(toggle);
    step(600);
    EXPECT_FALSE(hasText("Trên sân khấu"));
    EXPECT_FALSE(hasImage("thanhchat"));
    EXPECT_EQ(brightness(toggle), bright);

    // Open, the whole panel lies beneath a popup that comes by itself, and is open again as it was once it goes.
    openChat();
    const int open = brightness(lines);
    showMessage(app, "Khi đang chat");
    step(400);
    // The panel is only required to lose a third of its brightness, where the button above has to
    // lose half.
    EXPECT_LT(brightness(lines), open * 2 / 3);
    tap(lines);
    step(600);
    EXPECT_FALSE(hasText("Khi đang chat"));
    EXPECT_TRUE(hasText("bob: Chào cả nhà"));
    EXPECT_EQ(brightness(lines), open);
    openChat();  // Closes it.
    EXPECT_FALSE(hasImage("thanhchat"));

    // Beneath a dialog inside a scene it takes no tap, and the scene's going leaves it whole, and on top again.
    Weak<Node> inScene = app.scenes.current()->add<DialogPlate>(app, {.title = "TRONG CẢNH"});
    step(100);
    tap(toggle);
    step(600);
    EXPECT_FALSE(hasImage("thanhchat"));
    // The chat's button is in the dialog's layer at this moment, so the scene that goes must not
    // take the chat with it.
    visit(routes::list_game);
    EXPECT_FALSE(inScene);
    EXPECT_EQ(countImage("btn_chat"), 1);
    hear(99, "bob", "Vẫn còn đây");
    openChat();
    EXPECT_TRUE(hasText("bob: Chào cả nhà") && hasText("bob: Vẫn còn đây"));
}

TEST_F(Services, AnnouncementsShowOneAtATimeAndCanBeSwitchedOff) {
    arriveFromLogin(true);
    EXPECT_TRUE(hasTextContaining("Chào mừng bạn"));
    const double marker = placeOf("muiten_baodanh").y;
    tapAndSettle("Lưu ý");
    shot("lobby/announcement_page");
    EXPECT_FALSE(hasTextContaining("Chào mừng bạn"));
    // The arrow marks the chosen title; the second entry lies one row, 100, below the first.
    EXPECT_NEAR(placeOf("muiten_baodanh").y, marker + 100, 0.01);

    tapImage("switch_checkboxSelected");
    // The ticker waits while the announcements are open and rises only once the tap beside them
    // has closed the overlay.
    EXPECT_FALSE(hasImage("headline"));
    tap({20, 780});
    settle();
    EXPECT_TRUE(hasImage("headline"));
    // Only a choice that was saved survives a restart.
    restart();
    EXPECT_FALSE(app.rememberInfo.isDisplayAgain);
}

TEST_F(Services, AnnouncementsCopeWithLongListsFailuresAndSilence) {
    // Titles are measured in bytes: 12 fit, and a longer one keeps at most 11 and gains three
    // dots. "thirteen byte" has 13 and becomes "thirteen by...". The two empty entries must not
    // stop the list, and the sixth names a local file as its page, which ends in an error dialog.
    serveMessages(R"([{"title":"twelve bytes"}, {"title":"thirteen byte"}, {"title":"Khuyen mai đầu"}, {}, {},
                      {"title":"sixth","contentDisplayType":1,"contentData":"file:///etc/hostname"}])");
    arriveFromLogin(true);
    EXPECT_TRUE(hasText("twelve bytes") && hasText("thirteen by...") && hasText("Khuyen mai ...")) << describe();
    // The sixth title lies below the visible part of the list, so the list is scrolled before the
    // tap.
    drag({170, 650}, {170, 300});
    settle();
    tapAndSettle("sixth");
    EXPECT_TRUE(hasText("Error!"));
    tapAndSettle("OK");
    tapAndSettle(glyphs::close);

    // A refused request still opens the overlay with its switch, only without the list.
    server.network.force(GET_SYSTEM_MESSAGE, ResultCode::AUTH_ERROR);
    arriveFromLogin(true);
    EXPECT_TRUE(hasImage("switch_checkboxSelected") && !hasImage("annouce_bkg_scroll.png"));

    // The overlay is closed while its answer is still held. When the answer comes it must not open
    // the overlay again, but the ticker still makes use of it.
    server.network.hold(GET_SYSTEM_MESSAGE);
    arriveFromLogin(true);
    key(Key::back);
    server.network.release();
    settle();
    EXPECT_EQ(overlay(), "");
    EXPECT_TRUE(hasImage("headline"));
}

}  // namespace
}  // namespace vemora::lobby
