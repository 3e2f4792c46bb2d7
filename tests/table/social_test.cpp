/*
 * Checks what players do with each other at a table: chat bubbles and emoticons, social pictures,
 * profiles with their tabs, friends and rewards, and the buttons for top-up, settings and mail.
 * Most tests sit down, prepare the server's replies with force, drop or hold, and then tap as a
 * player would. A reply must be prepared before the tap that asks for it, since the request goes
 * out with the tap. The checks compare the screen with the requests that the server counted and
 * with the balances in app.player, which outlast a single profile.
 */
#include "app/remember_info.h"
#include "engine/scenes.h"
#include "kit/avatar.h"
#include "screens/install.h"
#include "screens/shared/chat_panel.h"
#include "screens/shared/claims.h"
#include "server/core/web.h"
#include "server/social/friends.h"
#include "support/table/table_test.h"

namespace vemora {
namespace {

using net::NotifyCode;
using net::RequestCode;
using net::ResultCode;

// Adds the steps that the tests below share. They wait after each tap, so that a test can look at
// the result at once.
class TableTalk : public TableTest {
public:
    // The wait of 400 ms lets a panel open or close before the next look. The tap's own result is
    // not checked here, so a missing button shows up in the expectation that follows.
    void press(std::string_view text) {
        tapText(text);
        step(400);
    }
    // Seats count from 1, and 1 is the player's own, so openProfile(1) opens her own profile and
    // higher numbers open the others'.
    void openProfile(std::size_t index) {
        tap(seat(index).centre);
        step(100);
    }
    // Lists three goals, one in each state: 1 is under way with 5 of 10, 2 is reached and can be
    // claimed, and 3 has been claimed. Only the second can therefore be the one that a claim
    // button sends, and it alone pays Ruvo as well as Xu. The same list answers as many requests
    // as times says, so a test that expects the list to be asked for again must allow for it.
    void answerWithMissions(RequestCode code, int times) {
        const auto item = [](int id, const char* desc, int actual, int status) {
            return Value::object({{"id", id},
                                  {"zoneId", 7},
                                  {"desc", desc},
                                  {"actual", actual},
                                  {"target", 10},
                                  {"status", status},
                                  {"koin", 2000},
                                  {"gold", id == 2 ? 10 : 0}});
        };
        const Value items =
            Value::array({item(1, "Chơi 10 ván", 5, 0), item(2, "Thắng 10 ván", 12, 1), item(3, "Chặt 10 lần", 10, 2)});
        server.network.force(code, Value::object({{"data", items}}), times);
    }
};

// A line that the player types must reach another client, the panel and the seat. The panel puts
// the speaker's name before the text and the bubble does not, which is how the two are told apart.
TEST_F(TableTalk, ALineShowsInThePanelAndOverTheSeat) {
    sitDown("TLMNDL", {.bots = 1});
    auto& bob = admit("bobby");
    tapImage("btn_chat");
    step(600);
    tap({200, 645});
    type("Xin chào");
    key(Key::enter);
    step(100);
    EXPECT_EQ(bob.latest(NotifyCode::CHAT_NOTIFICATION)["message"], Value("Xin chào"));
    EXPECT_TRUE(hasText("alice: Xin chào") && hasText("Xin chào"));

    const std::string speech = "Chúc cả bàn một năm mới an khang, thịnh vượng, vạn sự như ý và thật nhiều may mắn";
    // The panel shows the name that the notice carries. The long line must also push the layout
    // along, so its top may not lie above the bottom of the line before it, but for a hundredth of
    // a pixel of rounding.
    notify(NotifyCode::NEW_CHAT_NOTIFICATION,
           Value::object({{"type", 1}, {"userId", *seat(2).userID}, {"userName", "Tuấn"}, {"message", speech}}));
    bob.ask(RequestCode::CHAT, Value::object({{"message", "Chào!"}}));
    step(450);
    EXPECT_TRUE(hasText("Tuấn: " + speech));
    EXPECT_GE(findText("Tuấn: " + speech)->box.top, findText("alice: Xin chào")->box.bottom - 0.01);
    shot("table/chat");
    // By now the bubble's time is over. The line in the panel stays, but it begins with the name
    // and so does not count as this text.
    step(1600);
    EXPECT_FALSE(hasText("Xin chào"));
}

// Players who speak at once can each be read; a bubble points above a stake, and keeps out of the open panel.
TEST_F(TableTalk, BubblesKeepClearOfEachOtherOfTheStakesAndOfTheOpenPanel) {
    sitDown("MAUBINH", {.bots = 3});
    table::BetStack& stake = seat(2).betGroup();
    stake.isVisible = true;
    stake.show(3000);
    // A bubble is found by its arrow, whose parent is the bubble as a whole. The stage's
    // coordinates make bubbles of different seats comparable.
    const auto bubbles = [&] {
        std::vector<Box> boxes;
        for (const Sight& sight : tree()) {
            if (sight.isImage("userArrowChat")) boxes.push_back(sight.node->parent()->stageBounds());
        }
        return boxes;
    };
    // Reads the first arrow found, so it tells something about a given seat only while a single
    // bubble is on show.
    const auto arrow = [&] { return findImage("userArrowChat")->box; };
    for (std::size_t index = 1; const char* line : {"Thú - Hoà", "Thùng - Thua 4 Chi", "Sảnh Thượng - Thua 2 Chi",
                                                    "Cù Lũ chi giữa - Thắng 2 Chi"}) {
        seat(index++).initChat(line);
    }
    step(450);
    const std::vector<Box> spoken = bubbles();
    ASSERT_EQ(spoken.size(), 4u);
    // Compares each pair once: four bubbles make six pairs.
    for (std::size_t one = 0; one < spoken.size(); ++one) {
        for (std::size_t other = one + 1; other < spoken.size(); ++other) {
            EXPECT_TRUE(spoken[one].intersection(spoken[other]).isEmpty()) << one << " on " << other;
        }
    }
    // Lets the four bubbles go first, so that the arrow found next belongs to the new line.
    step(2000);
    seat(2).initChat("Theo 2.000 Xu");
    step(450);
    EXPECT_LE(arrow().bottom, stake.plateBox().top + 0.5);

    step(2000);
    tapImage("btn_chat");
    step(600);
    seat(2).initChat("Chúc cả bàn một năm mới an khang, thịnh vượng, vạn sự như ý và thật nhiều may mắn");
    seat(3).initChat("Chào!");
    step(450);
    // Two players have spoken but one bubble is left. Its arrow lies within the avatar of seat 3,
    // so it is the long line of seat 2 that gave way.
    const Box panel = findAll<ChatPanel>().at(0)->openBox();
    ASSERT_EQ(bubbles().size(), 1u) << "The bubble at the side gives way to one that finds no other place";
    EXPECT_GE(bubbles().front().left, panel.right);
    const Box avatar = seat(3).avatarBox();
    EXPECT_TRUE(arrow().left >= avatar.left && arrow().right <= avatar.right) << "It still points at the speaker";
}

// At a full table of nine a lone bubble that finds no room on its usual side grows the other way, or hangs from the
// avatar's other edge, and leaves the other players readable.
TEST_F(TableTalk, ALoneBubbleAtAFullTableTurnsWhereItsSideHasNoRoom) {
    const auto bubbleOf = [&](std::size_t index) {
        seat(index).initChat("Theo 2.000 Xu");
        step(450);
        return findImage("userArrowChat")->node->parent()->stageBounds();
    };
    // The seat on the left at the top, whose bubble would lie on the next seat's name; at a wide window the lower
    // seats at the sides, whose bubbles would lie on the seats above them.
    for (const auto& [window, speakers] : {std::pair{Size{1200, 900}, std::vector<std::size_t>{7}},
                                           {Size{1200, 800}, {7}},
                                           {Size{1600, 800}, {2, 4, 7}}}) {
        // A new window needs a fresh start and a new table, since the seats stand elsewhere in it.
        // Seat 7 is tried at each of the three windows, and seats 2 and 4 at the wide one.
        restart(window);
        sitDown("BACAY", {.bots = 8});
        step(2000);
        ASSERT_EQ(table().seats.occupied().size(), 9u);
        for (const std::size_t one : speakers) {
            const Box bubble = bubbleOf(one);
            const std::string where = std::to_string(static_cast<int>(window.width)) + " seat " + std::to_string(one);
            // The overlap with the screen equals the bubble only if the bubble lies wholly inside.
            EXPECT_EQ(table().screen().box().intersection(bubble), bubble) << where;
            const Box avatar = seat(one).avatarBox();
            // The bubble may turn or hang differently, but must still share some width with the
            // speaker's avatar.
            EXPECT_TRUE(bubble.left < avatar.right && bubble.right > avatar.left)
                << where << ": it still speaks for it";
            for (const table::Seat* other : table().seats.listUser) {
                if (other == &seat(one)) continue;
                for (const Box& part : other->readableParts()) {
                    EXPECT_TRUE(part.intersection(bubble).isEmpty()) << where << " on seat " << other->pos;
                }
            }
            if (one == 7) shot(shaped("table/chat_full_table"));
            // Waits until the bubble has gone. Otherwise the next speaker's look-up could find the
            // arrow of this one.
            step(2000);
        }
    }
}

TEST_F(TableTalk, OnlyRealEmoticonsAreDrawn) {
    sitDown("TLMNDL", {.bots = 1});
    // Sends an emoticon from the bot and returns how many nodes there are right after it, so that
    // a picture drawn shows up as one more.
    const auto nodesWith = [&](const char* pack, const char* index) {
        notify(NotifyCode::NEW_CHAT_NOTIFICATION,
               Value::object({{"type", 2}, {"userId", *seat(2).userID}, {"pack", pack}, {"message", index}}));
        return stats().nodes;
    };
    const std::size_t bare = stats().nodes;
    // An unknown pack, numbers below and above those that exist, a negative one, a fraction, no
    // number at all, and one too large for 32 bits.
    const std::pair<const char*, const char*> forged[]{{"cards", "1"},         {"popo", "0"},   {"popo", "9999"},
                                                       {"black", "-1"},        {"popo", "1.5"}, {"popo", ""},
                                                       {"popo", "99999999999"}};
    for (const auto& [pack, index] : forged) {
        // A valid emoticon goes before each forged one. It proves that the count reacts, and the
        // forged one must then bring it back to the bare table: the old picture goes and no new
        // one comes.
        EXPECT_EQ(nodesWith("popo", "1"), bare + 1);
        EXPECT_EQ(nodesWith(pack, index), bare) << pack << ' ' << index;
    }
    // Another pack's picture is drawn and left alone, to show that it goes by itself in time.
    nodesWith("black", "2");
    step(2500);
    EXPECT_EQ(stats().nodes, bare);
}

// The second picture is far larger than the seat draws it, and is kept at the size that the seat needs.
TEST_F(TableTalk, OnlyAPlainSocialIdIsFetched) {
    sitDown("TLMNDL", {.bots = 0});
    // Paints rings by the distance from the middle, measured in twelfths: the first half of each
    // step has one colour and the second half the other. At a distance of 0.05 the sum is 0.6,
    // which falls in the second half.
    const auto rings = [](double x, double y) {
        const double ring = std::fmod(std::hypot(x - 0.5, y - 0.5) * 12, 1);
        return ring < 0.5 ? Color::rgb(240, 200, 90) : Color::rgb(120, 20, 50);
    };
    server.http.replace("/large/picture", {200, server::WebReply::png(1600, 1600, rings).body});
    // The first id holds slashes, dots and a question mark, which would change the address it is
    // put into, so no request may go out for it. Letters, digits, an underscore and a hyphen are
    // accepted. Orders 1 to 3 land on seats 2 to 4.
    table().seats.updateUser({seat(1).user,
                              {.id = 70, .faceBookId = "../../stolen?x=", .seatOrder = 1},
                              {.id = 71, .faceBookId = "ok_12-3", .seatOrder = 2},
                              {.id = 72, .faceBookId = "large", .seatOrder = 3}});
    step(100);
    EXPECT_EQ(server.http.count("stolen"), 0);
    EXPECT_FALSE(seat(2).avatar().showsSocialPicture());
    EXPECT_TRUE(seat(3).avatar().showsSocialPicture());
    ASSERT_TRUE(seat(4).avatar().showsSocialPicture());
    // The server sends 1600 by 1600, over 2.5 million pixels. Kept at 276 by 276 it is about
    // 76,000, roughly a thirty-third.
    EXPECT_EQ(seat(4).avatar().image().picture().size(), (Size{276, 276}));
    shot("table/social_pictures");
}

// A profile builds its avatar anew: the picture that the seat shows is there from the frame that builds it, even where
// a decode would take longer than a frame.
TEST_F(TableTalk, AProfileShowsTheSeatsPictureFromItsFirstFrame) {
    sitDown("TLMNDL", {.bots = 0});
    // The profile asks the server about the player by id, so the id must belong to a real account,
    // although bob himself never joins the table.
    const server::Account& bob = server.makeAccount("bob");
    table().seats.updateUser({seat(1).user, {.id = bob.id, .faceBookId = "ok_12-3", .seatOrder = 2}});
    step(100);
    ASSERT_TRUE(seat(3).avatar().showsSocialPicture());
    // Remembers the avatars that exist before the tap, so that the one the profile builds can be
    // told from them by its address.
    const std::vector<Avatar*> seats = findAll<Avatar>();
    // Set only once the seat shows its picture, so that the seat's own loading is not held up.
    system.canvas.holdsBeside = true;
    tap(seat(3).centre);
    std::vector<Avatar*> added;
    // Goes on frame by frame and stops at the first one with a new avatar. A single long step
    // would miss a picture that came some frames late. It gives up after 60 frames, about a
    // second.
    for (int frame = 0; frame < 60 && added.empty(); ++frame) {
        step(16);
        for (Avatar* avatar : findAll<Avatar>()) {
            if (std::ranges::find(seats, avatar) == seats.end()) added.push_back(avatar);
        }
    }
    ASSERT_THAT(added, testing::SizeIs(1)) << describe();
    EXPECT_TRUE(added[0]->showsSocialPicture());
}

// Going back to a tab must use the answer already there, so each request is counted once after
// four changes of view. Closing ends that: the reopened profile asks again, and the count goes to
// 2. Looking at somebody else's records must also leave the player's own remembered order of
// lobbies unset.
TEST_F(TableTalk, AProfileAsksOnceForEachTabWhileItIsOpen) {
    sitDown("TLMNDL");
    openProfile(2);
    EXPECT_FALSE(hasText("THÀNH TỰU"));
    EXPECT_TRUE(hasText("Kết bạn"));
    shot("table/profile");
    press("CHIẾN TÍCH");
    shot("table/profile_records");
    press("THÔNG TIN");
    press("CHIẾN TÍCH");
    EXPECT_EQ(server.network.count(RequestCode::GET_USER_INFO), 1);
    EXPECT_EQ(server.network.count(RequestCode::GET_USER_STAT), 1);
    EXPECT_TRUE(app.rememberInfo.lobbiesOrder.isNull());

    press(glyphs::close);
    openProfile(2);
    EXPECT_EQ(server.network.count(RequestCode::GET_USER_INFO), 2);
    // Handing over the table closes the profile and moves the crown. The player, now a guest, is
    // offered the ready button, and a second try is refused with a message.
    press("Đổi chủ phòng");
    EXPECT_FALSE(hasText("THÔNG TIN"));
    EXPECT_TRUE(seat(2).crown().isVisible && hasText("Sẵn sàng"));

    openProfile(3);
    press("Đổi chủ phòng");
    EXPECT_TRUE(hasText("Chỉ chủ bàn mới được đổi chủ bàn!"));
}

TEST_F(TableTalk, AFriendRequestGoesToTheProfileOnShowNotToTheSeatsNextOccupant) {
    sitDown("TLMNDL", {.bots = 0});
    auto& bob = admit("bobby");
    openProfile(2);
    // Bob leaves while his profile is still open. A request that looked up the seat at the moment
    // of the press would no longer find him there.
    bob.ask(RequestCode::LEAVE_ROOM);
    admit("carol");
    ASSERT_NE(seat(2).userID, bob.id());

    // The reply is forced, so that the test turns on the id sent and not on the server's rules for
    // friends.
    server.network.force(RequestCode::ADD_FRIENDS, ResultCode::SUCCESS);
    press("Kết bạn");
    EXPECT_EQ(server.network.last(RequestCode::ADD_FRIENDS)["friendId"], Value(bob.id()));
    EXPECT_TRUE(hasText("Kết bạn thành công!"));
}

TEST_F(TableTalk, AFriendIsRemovedFromTheProfile) {
    sitDown("TLMNDL", {.bots = 0});
    // The friendship is made on the server before the profile opens, since the profile's answer
    // decides whether it offers to add or to remove.
    vemora::server::setFriends(account(), *server.accounts.find(admit("bobby").id()), true);
    openProfile(2);
    press("Xóa bạn");
    EXPECT_TRUE(hasText("Đã xóa bạn thành công"));
    openProfile(2);
    EXPECT_TRUE(hasText("Kết bạn"));
}

TEST_F(TableTalk, TheTopupButtonOpensTheShopOfThePlayersCountry) {
    // An empty screen is enough under either route, as only the name of the overlay that opens is
    // checked.
    struct Shop : Screen {
        using Screen::Screen;
        void create() override {}
    };
    sitDown("TLMNDL");
    for (const auto& [country, shop] : {std::pair("VN", routes::topup_new), {"US", routes::topup_iap}}) {
        app.scenes.add<Shop>(shop, app);
        // The country changes while the player sits at the table, so the button must read it at
        // each tap and not once when it is built.
        app._location = country;
        tapImage("btn_chip");
        step(400);
        EXPECT_EQ(overlay(), shop.name);
        app.scenes.hideOverlay();
        step(400);
    }
}

// A top-up overlay that closes before its look-up of the balances is answered leaves that answer to the table.
TEST_F(TableTalk, TheAnswerToALookUpOfTheBalancesBringsThemToTheSeat) {
    sitDown("TLMNDL");
    // The credit is made on the server alone, so the client can learn of it only from the answer.
    account().koin += 5000;
    app.client.getUserInfo(app.player.userId);
    // Notes the ticket right after the request, while it is still the last one sent. The answer is
    // matched by it, and the ticket must be gone from the list afterwards.
    app.player.balanceLookUps.push_back(app.client.lastTicket());
    step(300);
    EXPECT_EQ(app.player.koin, account().koin);
    EXPECT_EQ(seat(1).chipValue(), account().koin);
    EXPECT_THAT(app.player.balanceLookUps, testing::IsEmpty());
}

// A look-up whose answer went with its line takes no answer that the next connection brings.
TEST_F(TableTalk, HerOwnProfileHasItsDetailsAfterALookUpOfTheBalancesLostWithTheLine) {
    sitDown("TLMNDL");
    loseALookUpOfTheBalancesWithTheLine();

    // The profile's request asks for the same kind of record as the lost look-up. If the old
    // ticket still counted, the answer could be taken for the balances and the profile would stay
    // without its level.
    openProfile(1);
    step(300);
    EXPECT_TRUE(hasText("Cấp độ:")) << describe();
    EXPECT_TRUE(hasText(app.player.displayName)) << describe();
}

// Follows a reward from the notice to the balance: the news marks the seat, the tab of
// achievements clears the mark, and a claim credits both currencies and is confirmed to the
// player.
TEST_F(TableTalk, RewardsAreClaimedFromThePlayersOwnProfile) {
    sitDown("TLMNDL");
    notify(NotifyCode::ACHIEVEMENT_UNLOCK);
    notify(NotifyCode::LEVEL_UP);
    step(300);
    EXPECT_TRUE(hasText("Đạt được thành tựu mới") && hasImage("level_up") && seat(1).notiMark().isVisible);
    shot("table/news");
    step(2500);

    // Two answers are prepared because the list is asked for twice: when the tab opens and again
    // after the claim.
    answerWithMissions(RequestCode::GET_USER_ACHIEVEMENT, 2);
    answerWithMissions(RequestCode::GET_DAILY_MISSION, 2);
    openProfile(1);
    // On her own profile this button must do nothing, so the proof is that no request went out.
    press("Đổi chủ phòng");
    EXPECT_EQ(server.network.count(RequestCode::CHANGE_OWNER), 0);
    EXPECT_FALSE(hasText("Kết bạn"));
    shot("table/profile_own");
    press("CHIẾN TÍCH");
    EXPECT_TRUE(app.rememberInfo.lobbiesOrder.isArray());

    press("THÀNH TỰU");
    EXPECT_FALSE(seat(1).newAch);
    // The goal that can be claimed moves to the top, although the server lists it second.
    EXPECT_LT(findText("Thắng 10 ván")->box.top, findText("Chơi 10 ván")->box.top);
    server.network.force(RequestCode::GET_ACHIEVEMENT_BONUS, Value::object({{"koin", 2000}, {"gold", 10}}));
    press("Nhận");
    EXPECT_EQ(server.network.last(RequestCode::GET_ACHIEVEMENT_BONUS)["id"], Value(2));
    EXPECT_TRUE(hasText("Nhận thưởng thành công. Phần thưởng là 2.000 Xu - 10 Ruvo")) << describe();
    // 2,000,000 Xu and the reward of 2000 make 2,002,000, and 500,000 Ruvo and 10 make 500,010.
    EXPECT_EQ(seat(1).chipValue(), 2'002'000);
    EXPECT_EQ(app.player.gold, 500'010);
    // Counted as the client's own credit, which a machine that comes to rest later adds to its older balance.
    EXPECT_EQ(app.player.creditedKoin, 2000);
    EXPECT_EQ(app.player.creditedGold, 10);
    EXPECT_EQ(server.network.count(RequestCode::GET_USER_ACHIEVEMENT), 2);
    press("Đóng");

    tapText("NHIỆM VỤ");
    step(400);
    EXPECT_EQ(countImage("tick_ok"), 1);
    shot("table/profile_missions");
    // The refusal still carries a value of 5. It must not be credited, so the balance stays at
    // 2,002,000.
    server.network.force(RequestCode::GET_DAILY_BONUS, {ResultCode::ALREADY_CLAIMED, Value::object({{"value", 5}})});
    press("Nhận");
    EXPECT_TRUE(hasText("Bạn đã nhận thưởng"));
    EXPECT_EQ(app.player.koin, 2'002'000);
}

// The answer to a mission's claim names only its chips; the row names each currency that it pays. The seat shows the
// table's currency, Xu or Ruvo.
TEST_F(TableTalk, AMissionOfTwoCurrenciesClaimedAtTheTableCreditsBoth) {
    for (const ChipType currency : {ChipType::koin, ChipType::gold}) {
        SCOPED_TRACE(static_cast<int>(currency));
        sitDown("TLMNDL", {}, 1000, currency);
        // Read anew for each currency, after sitting down, so that the sums do not depend on what
        // the first round credited.
        const Money koin = app.player.koin, gold = app.player.gold;
        answerWithMissions(RequestCode::GET_DAILY_MISSION, 1);
        openProfile(1);
        press("NHIỆM VỤ");
        // The reply names 2000 and no Ruvo. The 10 Ruvo must come from the goal's own row, and
        // both must show in the text and in the balances.
        server.network.force(RequestCode::GET_DAILY_BONUS, Value::object({{"value", 2000}}));
        press("Nhận");
        EXPECT_EQ(server.network.last(RequestCode::GET_DAILY_BONUS)["id"], Value(2));
        EXPECT_TRUE(hasText("Nhận thưởng thành công. Phần thưởng là 2.000 Xu - 10 Ruvo")) << describe();
        if (currency == ChipType::koin) shot("table/mission_reward_of_both");
        EXPECT_EQ(app.player.koin, koin + 2000);
        EXPECT_EQ(app.player.gold, gold + 10);
        EXPECT_EQ(seat(1).chipValue(), app.player.balance(currency)) << "Her seat shows her record";
    }
}

// A claim whose answer does not come may have been paid: she is told so, the same claim is not offered again until the
// balances are known, and then her goals are asked for again.
TEST_F(TableTalk, AClaimWhoseAnswerIsLostIsToldAndWaitsForTheBalances) {
    sitDown("TLMNDL");
    answerWithMissions(RequestCode::GET_DAILY_MISSION, 3);
    openProfile(1);
    press("NHIỆM VỤ");
    server.network.drop(RequestCode::GET_DAILY_BONUS);
    // Holds back the balances as well, so that the state between a lost claim and the known
    // balances lasts long enough to be examined.
    server.network.hold(RequestCode::GET_USER_INFO);
    press("Nhận");
    // Long enough for the client to give up waiting for the lost answer.
    step(10'000);
    EXPECT_TRUE(hasText(unknownClaimText)) << describe();
    EXPECT_EQ(unmeantCovers(), "");
    shot("table/profile_claim_unknown");
    press("Đóng");
    // The second press repeats the message and sends nothing: the count of claims stays at 1,
    // since the first may have been paid.
    press("Nhận");
    EXPECT_TRUE(hasText(unknownClaimText)) << describe();
    EXPECT_EQ(server.network.count(RequestCode::GET_DAILY_BONUS), 1);

    // Counted before the release, because the number of earlier requests does not matter, only
    // that the arrival of the balances adds one.
    const int asked = server.network.count(RequestCode::GET_DAILY_MISSION);
    server.network.release();
    step(100);
    EXPECT_EQ(server.network.count(RequestCode::GET_DAILY_MISSION), asked + 1) << "Her goals as the server has them";
    EXPECT_EQ(app.player.koin, server.accounts.find(app.player.userId)->koin);
    press("Đóng");
    // With balances and goals known again the claim is open once more, and this press does reach
    // the server.
    press("Nhận");
    EXPECT_EQ(server.network.count(RequestCode::GET_DAILY_BONUS), 2);
}

// The mail's mark comes with a notice and must go when the mail is opened, not merely when another
// button is used.
TEST_F(TableTalk, TheTopButtons) {
    struct Mail : Screen {
        using Screen::Screen;
        void create() override {}
    };
    app.scenes.add<Mail>(routes::message, app);
    sitDown("TLMNDL");
    notify(NotifyCode::CLAIM_BONUS);
    EXPECT_TRUE(hasImage("chamthan"));
    press(glyphs::settings);
    EXPECT_TRUE(hasText("Gửi góp ý"));
    shot("table/settings");
    tap({CX, CY});
    step(400);
    press(glyphs::mail);
    EXPECT_EQ(overlay(), routes::message.name);
    EXPECT_FALSE(hasImage("chamthan"));
}

TEST_F(TableTalk, TheMailAndTheTopupOfAreasThatTheBuildLeftOutAreNotOpenAndKeepHerAtTheTable) {
    // Installs the table's screens alone, so the routes of the mail and the shop lead nowhere. The
    // restart makes the app start with this set.
    install = [](App& app) { table::install(app); };
    restart();
    sitDown("TLMNDL");
    notify(NotifyCode::CLAIM_BONUS);
    for (const std::string_view button : {std::string_view(glyphs::mail), std::string_view("btn_chip")}) {
        SCOPED_TRACE(button);
        // One button is a glyph, found as text, and the other a picture, so the way to tap is
        // chosen by what is on show.
        EXPECT_TRUE(findImage(button) ? tapImage(button) : tapText(button)) << describe();
        step(400);
        EXPECT_TRUE(hasText("Chức năng này sẽ được mở trong thời gian sớm nhất. Cám ơn bạn đã ủng hộ Vemora!"))
            << describe();
        press("Đóng");
        // After the message is closed no overlay is left behind, and the player is still in the
        // scene of her table.
        EXPECT_EQ(overlay(), "");
        EXPECT_EQ(scene(), routes::ingame.name);
    }
    EXPECT_TRUE(hasImage("chamthan")) << "the mail that came is still unread";
}

}  // namespace
}  // namespace vemora
