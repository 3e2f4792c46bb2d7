#include <algorithm>
#include <filesystem>

#include "base/amounts.h"
#include "kit/glyphs.h"
#include "lobby_fixture.h"
#include "net/velt_client.h"

namespace vemora::lobby {
namespace {

using enum RequestCode;

// Takes the place of a real table, so that the end of a join can be checked without playing. It
// keeps the parameters it was opened with and counts the updates of the player's own seat. Its
// currency is koin, which decides which changes of money concern it.
class TableStandIn final : public Screen {
public:
    TableStandIn(App& app, TableSceneParams given) : Screen(app), params(std::move(given)) {}
    void create() override {}
    void updateOwnSeat() override { ++seatUpdates; }
    std::optional<ChipType> tableCurrency() const override { return ChipType::koin; }

    TableSceneParams params;
    int seatUpdates = 0;
};

class Chooser : public LobbyTest {
protected:
    // Both table routes are filled before any test can join, since zones lead to different ones.
    Chooser() {
        app.scenes.add<TableStandIn>(routes::ingame, app);
        app.scenes.add<TableStandIn>(routes::ingame2, app);
    }

    void enter(int zoneId) {
        arriveFromLogin();
        tapZone(zoneId);
    }

    // The cast throws if another screen is current, so tests first assert that the table was
    // reached.
    TableStandIn& table() { return dynamic_cast<TableStandIn&>(*app.scenes.current()); }
    Value joined() { return server.network.last(JOIN_ROOM); }
    // Compared as a whole with the last JOIN_ROOM sent. The type is 0 for koin and 1 for gold.
    static Value stake(Money bet, int type) { return Value::object({{"bet", bet}, {"type", type}}); }
};

// An overlay that closes before its look-up of the balances is answered leaves that answer to the chooser.
TEST_F(Chooser, TakesTheBalancesOfALookUpOfThemAndAsksForNothingMore) {
    visit(routes::table_chooser_cashout);
    const int boards = server.network.count(TOP_LEVEL_BY_GAME);
    account.gold += 5000;
    app.client.getUserInfo(app.player.userId);
    // Stored right after the request, while the last ticket is still the one of this look-up. The
    // answer is recognised by it, updates the gold and uses the ticket up.
    app.player.balanceLookUps.push_back(app.client.lastTicket());
    step(300);
    EXPECT_EQ(app.player.gold, account.gold);
    EXPECT_THAT(app.player.balanceLookUps, testing::IsEmpty());
    EXPECT_EQ(server.network.count(TOP_LEVEL_BY_GAME), boards);
}

// A look-up whose answer went with its line takes no answer that the next connection brings.
TEST_F(Chooser, AsksForTheTopTenAfterALookUpOfTheBalancesLostWithTheLine) {
    arriveFromLogin();
    // Leaves a look-up whose answer can no longer come. Its ticket must be gone by the time the
    // zone opens, or the look-up would stand in the way of the request for the top ten.
    loseALookUpOfTheBalancesWithTheLine();

    tapZone(13);
    ASSERT_EQ(scene(), routes::table_chooser_cashout.name);
    EXPECT_EQ(server.network.count(TOP_LEVEL_BY_GAME), 1);
    EXPECT_THAT(app.player.balanceLookUps, testing::IsEmpty());
}

TEST_F(Chooser, JoinsATableAndLeavesTheLobbysChatBehind) {
    enter(9);
    // Zone 9 leads to a further choice, and the table belongs to zone 26: the title and the name
    // of the lobby are taken from there.
    tapZone(26);
    tapText("Bàn Xu");
    tapAndSettle("10K");
    ASSERT_EQ(scene(), routes::ingame.name);
    EXPECT_EQ(joined(), stake(10'000, 0));
    EXPECT_EQ(table().params.lobbyName, "PHOM_SOLO");
    EXPECT_EQ(table().params.title, "game_26");
    EXPECT_EQ(table().params.tableDetails.bet, 10'000);
    EXPECT_FALSE(hasImage("btn_chat") || hasImage("headline"));

    // Arrives while the player is at the table, and must leave no mark on the chat button when the
    // lobby is visited again.
    push(NotifyCode::GLOBAL_CHAT, Value::object({{"user", Value::object({{"id", 99}})}, {"message", "missed"}}));
    // Type 1 is not the table's currency, so the count stays 0; type 0 then raises it to 1. The
    // count is never reset, so the order matters.
    for (const int chipType : {1, 0}) {
        push(NotifyCode::UPDATE_MONEY, Value::object({{"change", 1}, {"total", 5}, {"chipType", chipType}}));
        EXPECT_EQ(table().seatUpdates, chipType == 0 ? 1 : 0);
    }

    visit(routes::table_chooser_cashout);
    EXPECT_TRUE(hasText("PHỎM SOLO") && hasImage("btn_chat"));
    EXPECT_FALSE(hasImage("chamthan"));
    // The refused joins in a later test leave this at 1, while the successful one here raises it
    // to 2.
    EXPECT_EQ(app.rememberInfo.timeLogin, 2);
}

TEST_F(Chooser, TheChatHiddenAtATableStaysHiddenUntilTheLobbyBuildsTheNext) {
    enter(13);
    tapText("Bàn Xu");
    tapAndSettle("10K");
    ASSERT_EQ(scene(), routes::ingame.name);
    // Refused before the cut, or the client would simply connect again and never fall back to the
    // login.
    server.network.refusesConnections = true;
    server.network.cutAll();
    ASSERT_TRUE(waitFor([this] { return scene() == routes::login.name; }, 90'000)) << describe();
    settle();
    EXPECT_FALSE(hasImage("btn_chat"));
    // The hidden button must not react either, so this tap may not open the panel.
    tap({45, 500});
    step(600);
    EXPECT_FALSE(hasImage("thanhchat"));

    // Nor does it come back on the way into the lobby, which builds the next: not while the lobby fades in, and not
    // at all where the lobby builds none.
    server.network.refusesConnections = false;
    loginAs("alice");
    app.scenes.gotoScene(routes::main_game, fade(200));
    // A quarter of the fade of 200, when both scenes are in view. After settling there must be
    // exactly one button, not the old one beside the new.
    step(50);
    EXPECT_FALSE(hasImage("btn_chat")) << "while the lobby fades in";
    settle();
    EXPECT_EQ(countImage("btn_chat"), 1);

    visit(routes::usercp);  // Whose lost line leaves the panel to the login too.
    visit(routes::login);
    // Set before the lobby is entered, because it puts the lobby under review. The assertion makes
    // sure that this is the reason why the button is missing.
    app._location = "US";
    visit(routes::main_game);
    ASSERT_TRUE(app.underReview);
    EXPECT_FALSE(hasImage("btn_chat")) << "in review mode";
}

TEST_F(Chooser, LaysOutTheStakesAndLocksThoseNotOpen) {
    // The two refusals are used up in this order, one for each tap on the open stake further down.
    server.network.force(JOIN_ROOM, ResultCode::INVALID_CHIP);
    server.network.force(JOIN_ROOM, ResultCode::INVALID_PASSWORD);
    // A stake is shown if it is in listBet and open if it is in listBetAvailable too. So 5000 is
    // open, the other four koin stakes are locked, and 900 appears nowhere.
    visit(routes::table_chooser_cashout(
        {.zoneId = 13,
         .lobbyName = "MAUBINH",
         .listBet = net::StakeLists{.gold = {700}, .koin = {5000, 10'000, 250'000, 2'500'000, 300}},
         .listBetAvailable = net::StakeLists{.koin = {5000, 900}},
         .chipType = ChipType::koin}));
    // Large stakes are shortened and cut, not rounded: 2'500'000 reads 2M.
    EXPECT_TRUE(hasText("250K") && hasText("2M"));
    EXPECT_FALSE(hasText("700") || hasText("900"));
    // The fifth stake stands right under the first, so a row holds four and the given order is
    // kept, although 300 is the smallest.
    EXPECT_EQ(findText("300")->box.centre(), findText("5.000")->box.centre() + Vec2(0, 105));
    EXPECT_EQ(countImage("thanh_tien_2"), 4);
    // A locked stake sends nothing, which also leaves both forced refusals for the open one.
    tapText("10K");
    EXPECT_EQ(sent(JOIN_ROOM), 0);

    for (const char* refusal : {"CHIP không đủ để tham gia bàn chơi này!!!", "Mật khẩu bàn chơi không đúng"}) {
        tapAndSettle("5.000");
        EXPECT_TRUE(hasText(refusal));
        tapAndSettle("Đóng");
    }
    EXPECT_EQ(app.rememberInfo.timeLogin, 1);
    tapText("Bàn Ruvo");
    EXPECT_TRUE(hasText("700") && !hasText("5.000"));
}

TEST_F(Chooser, TheDiceRoomsPicturesComeOnceDecodedBesideTheFrame) {
    arriveFromLogin();
    system.canvas.holdsBeside = true;
    tapZone(20);
    EXPECT_FALSE(hasImage("icon_room_gold.png") || hasImage("icon_room_koin.png"));
    // That no image is shown yet is not enough, since a picture could be decoded in the frame and
    // only shown later. The list of loaded files rules that out.
    EXPECT_FALSE(std::ranges::any_of(system.canvas.loaded, [](const std::filesystem::path& file) {
        return file.filename().string().starts_with("icon_room_");
    })) << "Not decoded in the frame";
    system.canvas.holdsBeside = false;
    step(20);
    EXPECT_TRUE(hasImage("icon_room_gold.png") && hasImage("icon_room_koin.png"));
}

TEST_F(Chooser, WaitsForOneJoinAtATimeAndHearsALateAnswer) {
    enter(20);
    EXPECT_FALSE(hasText("Bàn Xu"));
    server.network.hold(JOIN_ROOM);
    tapImage("icon_room_gold.png");
    // The first join is still unanswered, so this tap sends nothing and the last request remains
    // the one for gold.
    tapImage("icon_room_koin.png");
    EXPECT_EQ(joined(), stake(1000, 1));

    step(11'000);
    tapImage("icon_Thu.png");
    server.network.release();
    settle();
    EXPECT_EQ(scene(), routes::ingame.name) << "A player whom the server has seated must end up at the table";
}

TEST_F(Chooser, GoesHomeFromAZoneThatItCannotPlay) {
    // No zone has been chosen yet, so the visit without parameters has nothing to show.
    visit(routes::table_chooser_cashout);
    EXPECT_EQ(scene(), routes::main_game.name);
    EXPECT_FALSE(app.client.currentGame());

    tapZone(13);
    visit(routes::table_chooser_cashout({.zoneId = 30, .lobbyName = "Xeng_Hoaqua"}));
    EXPECT_EQ(scene(), routes::main_game.name);
    // The zone that was turned away is not remembered: the chooser opens on zone 13, the last that
    // it could show.
    visit(routes::table_chooser_cashout);
    EXPECT_TRUE(hasText("MẬU BINH"));
}

TEST_F(Chooser, ASessionEndedWhileTheLineWasCutLeadsBackToALobbyThatWorks) {
    arriveFromLogin();
    tapZone(13);
    ASSERT_EQ(scene(), routes::table_chooser_cashout.name);
    server.network.refusesConnections = true;
    server.network.cutAll();
    step(1000);
    server.sessions.expire(account);  // The zone goes with it.
    // Changed only on the server while the line is down, so the new amount can reach the player
    // only through the fresh login.
    account.koin = 7'654'321;
    server.network.refusesConnections = false;

    ASSERT_TRUE(waitFor([this] { return scene() == routes::main_game.name; }, 20'000)) << describe();
    settle();
    EXPECT_TRUE(hasText("Phiên làm việc cũ đã hết hạn, bạn đã được đăng nhập lại"));
    EXPECT_TRUE(server.sessions.isOnline(account));
    EXPECT_EQ(app.player.koin, account.koin);
    EXPECT_TRUE(hasText(convert_number(account.koin)));
    shot("lobby/session_renewed");

    // Entering a zone and going back shows that the lobby answers to taps again and is not just
    // drawn.
    tapZone(13);
    tapAndSettle(glyphs::back);
    EXPECT_EQ(scene(), routes::main_game.name);
}

TEST_F(Chooser, TheTopTenCutsLongNamesBetweenLetters) {
    const auto serve = [this](const std::vector<std::string>& names) {
        Value users = Value::array();
        for (const auto& name : names) users.push(Value::object({{"displayName", name}}));
        server.network.force(TOP_LEVEL_BY_GAME, Value::object({{"topUsers", users}}));
    };
    serve({"fourteen bytes", "fifteen of them", "Nguyen Van Đức"});
    enter(13);
    // Names of up to 14 bytes stay whole, and longer ones keep 12 and get " ...". In the third
    // name byte 12 is the first half of the two-byte Đ, so the cut moves back to 11, right after
    // the space, which is why two spaces stand before the dots.
    EXPECT_TRUE(hasText("fourteen bytes") && hasText("fifteen of t ...") && hasText("Nguyen Van  ...")) << describe();
    EXPECT_TRUE(hasText("(chưa có)"));

    // One name more than the list takes. The drag brings its end into view, so the eleventh is
    // missing because it was dropped and not because it is out of sight.
    serve({"a", "b", "c", "d", "e", "f", "g", "h", "i", "tenth", "eleventh"});
    visit(routes::table_chooser_cashout);
    drag({200, 600}, {200, 200});
    settle();
    EXPECT_TRUE(hasText("tenth") && !hasText("eleventh"));
}

TEST_F(Chooser, SlotJackpotsCountLiveAndMachinesCostThePremiumCurrency) {
    // The rooms come as a text that holds JSON, not as an array. Two of the amounts lie on either
    // side of the shortening: 999,999,999 is written in full and 1,000,000,000 as 1.000.000K.
    server.network.force(GET_ROOMS, Value::object({{"rooms", R"([{"id":793,"bet":100,"funds":999999999},
        {"id":794,"bet":1000,"funds":5000}, {"id":1,"bet":5,"funds":1000000000}])"}}));
    enter(21);
    EXPECT_TRUE(hasText("999.999.999") && hasText("1.000.000K"));
    EXPECT_FALSE(hasText("BẢNG XẾP HẠNG"));

    // Room 4 is not in the list, so its jackpot is ignored.
    push(NotifyCode::ACTIONS_IN_LOBBY, Value::object({{"roomId", 4}, {"jackpot", 1}}));
    push(NotifyCode::ACTIONS_IN_LOBBY, Value::object({{"roomId", 794}, {"jackpot", 2000}}));
    // The amount runs from 5000 to its new value over time, so it is not there at once, only after
    // settling.
    EXPECT_FALSE(hasText("2.000"));
    settle();
    EXPECT_TRUE(hasText("2.000") && hasText("999.999.999"));

    tapImage("794_0");
    settle();
    // Type 1 is gold, and the bet is the one of room 794, whose machine was tapped.
    EXPECT_EQ(joined(), stake(1000, 1));
    EXPECT_EQ(scene(), routes::ingame2.name);
}

}  // namespace
}  // namespace vemora::lobby
