#include "app/services/lobby_services.h"
#include "base/amounts.h"
#include "engine/scenes.h"
#include "kit/dral_notify.h"
#include "server/rooms/rooms.h"
#include "support/table/table_test.h"

namespace vemora {
namespace {

using net::RequestCode;
using net::ResultCode;
using net::RoomAction;

class Leaving : public TableTest {
public:
    /// Stands in for the scene that follows, so that whatever is still there belongs to the table.
    struct NextScene : Screen {
        NextScene(Leaving& test, const TableChooserParams& params) : Screen(test.app) { test.chooser = params; }
        explicit NextScene(Leaving& test) : Screen(test.app) {}
        void create() override {}
    };

    Leaving() {
        app.scenes.add<NextScene>(routes::table_chooser_cashout, *this);
        app.scenes.add<NextScene>(routes::list_game, *this);
    }

    void pressBack() {
        tapText(table().autoQuit ? glyphs::forward : glyphs::back);
        step(200);
    }
    bool reachesChooser(double within = 1000) { return waitForScene(routes::table_chooser_cashout.name, within); }

    TableChooserParams chooser;
};

TEST_F(Leaving, BackOpensTheChooserOnTheCurrencyJustPlayed) {
    sitDown("TLMNDL_SOLO", {}, 1000, ChipType::gold);
    pressBack();
    ASSERT_TRUE(reachesChooser());
    EXPECT_EQ(chooser.zoneId, 25);
    EXPECT_EQ(chooser.title, "game_25");
    EXPECT_EQ(chooser.lobbyName, "TLMNDL_SOLO");
    EXPECT_EQ(chooser.chipType, ChipType::gold);
    EXPECT_TRUE(chooser.listBet && chooser.listBetAvailable);
    EXPECT_FALSE(server.module<vemora::server::Rooms>().roomOf(account()));
}

TEST_F(Leaving, DuringAMatchItWaitsForTheEndAndCanBeTakenBack) {
    sitDown("TLMNDL");
    tapText("Bắt đầu");
    step(300);
    pressBack();
    EXPECT_TRUE(hasText("Đăng ký rời phòng thành công!!!"));
    pressBack();
    EXPECT_TRUE(hasText("Huỷ đăng ký rời phòng!!!") && hasText(glyphs::back));
    EXPECT_EQ(server.network.count(RequestCode::LEAVE_ROOM), 1);

    pressBack();
    server.module<vemora::server::Rooms>().roomOf(account())->finish();
    EXPECT_FALSE(reachesChooser(1900)) << "There is time to see the result";
    EXPECT_TRUE(reachesChooser());
}

TEST_F(Leaving, ARefusalThatComesAfterTheEndStillLeadsOut) {
    sitDown("TLMNDL");
    startMatch();
    server.network.hold(RequestCode::LEAVE_ROOM);
    pressBack();
    ASSERT_EQ(server.network.count(RequestCode::LEAVE_ROOM), 1);
    server.module<vemora::server::Rooms>().roomOf(account())->finish();
    step(500);
    server.network.release();
    EXPECT_TRUE(reachesChooser(3000));
    EXPECT_FALSE(server.module<vemora::server::Rooms>().roomOf(account()));
}

TEST_F(Leaving, ItStillHappensWhenTheMatchEndsDuringABreakInTheConnection) {
    sitDown("TLMNDL");
    startMatch();
    pressBack();
    server.network.cut(account());
    server.module<vemora::server::Rooms>().roomOf(account())->finish();
    EXPECT_TRUE(reachesChooser(20'000));
}

// The server plays out the match that her session left, and tells her new session; the notice may go with the line.
TEST_F(Leaving, AMatchLeftWhenTheClientGaveUpIsSettledOnShowOnceItMayHaveEnded) {
    for (const bool isNoticeLost : {true, false}) {
        sitDown("TLMNDL");
        startMatch();
        ASSERT_TRUE(server.module<vemora::server::Rooms>().roomOf(account())->isStarted()) << describe();
        const Money before = account().koin;
        server.network.refusesConnections = true;
        server.network.cutAll();
        ASSERT_TRUE(waitForScene(routes::login.name, 70'000)) << describe();
        server.network.refusesConnections = false;
        server.network.filter = [isNoticeLost](vemora::server::Message& message) {
            return !isNoticeLost || !message.notifies(net::NotifyCode::UPDATE_MONEY);
        };
        loginAs("alice");
        open(routes::main_game);
        ASSERT_FALSE(server.module<vemora::server::Rooms>().matchesLeftBy(account()).empty()) << "It is played out";
        EXPECT_EQ(app.player.koin, before);

        ASSERT_TRUE(waitFor([&] { return account().koin != before; }, 120'000));
        const auto settledAt = clock.epochMillis();
        ASSERT_TRUE(waitFor([&] { return app.player.koin == account().koin; }, 120'000)) << describe();
        EXPECT_LT(clock.epochMillis() - settledAt, isNoticeLost ? 60'000 : 100);
        step(300);
        EXPECT_TRUE(hasText(convert_number(account().koin))) << describe();
        EXPECT_EQ(hasTextContaining("Tài khoản vừa"), !isNoticeLost) << "The notice of a payment left unseen";
        if (!isNoticeLost) shot("table/left_match_paid");
        server.network.filter = nullptr;
    }
}

TEST_F(Leaving, NothingOfAVisitRemainsEvenWhenItEndsInMidDeal) {
    loginAs("alice");
    open(routes::list_game);
    app.state<Launcher>().initMiniGameButton();  // It floats on, as after the first lobby.
    step();
    const Stats before = stats();
    const std::size_t listeners = app.client.listenerCount();

    sitDown("TLMNDL");
    tapText("Bắt đầu");
    step(300);
    seat(2).initChat("Chào");
    seat(3).initEmoChat("popo", "1");
    seat(4).initEffect("chot", true);
    table().effects.initSpecialEffect("thangtrang", {482, 144});
    table().effects.initEndGameEffect(1);
    initNotification(app, "Not the table's, so it must run to its end");
    server.network.force(RequestCode::LEAVE_ROOM, ResultCode::BAD_REQUEST);
    pressBack();
    ASSERT_TRUE(reachesChooser());
    step(5000);
    EXPECT_EQ(stats(), before);
    EXPECT_EQ(app.client.listenerCount(), listeners);
}

TEST_F(Leaving, AKickedPlayerStaysUntilThePopupIsClosed) {
    server.module<vemora::server::Rooms>().company.bots = 0;
    vemora::server::ScriptedPlayer owner(server, "bobby");
    owner.join("TLMNDL");
    sitDown("TLMNDL", {.bots = 0});
    owner.act(RoomAction::KICK_USER, Value::object({{"userId", app.player.userId}}));
    step(5000);
    EXPECT_TRUE(hasText("Bạn đã bị chủ bàn mời ra khỏi bàn!"));
    EXPECT_FALSE(hasText("Hãy bấm Sẵn sàng để vào ván!"));
    shot("table/kicked");
    tapText("Đóng");
    EXPECT_TRUE(reachesChooser());
}

TEST_F(Leaving, AWatcherUnsubscribes) {
    server.module<vemora::server::Rooms>().company.bots = 1;
    vemora::server::ScriptedPlayer owner(server, "bobby");
    owner.join("TLMNDL");
    owner.act(RoomAction::START_MATCH);
    sitDown("TLMNDL");
    pressBack();
    EXPECT_TRUE(reachesChooser());
    EXPECT_EQ(server.network.count(RequestCode::UNSUBSCRIBE_ROOM), 1);
    EXPECT_EQ(server.network.count(RequestCode::LEAVE_ROOM), 0);
}

TEST_F(Leaving, ARoomThatIsGoneLeadsBack) {
    sitDown("TLMNDL");
    server.network.force(RequestCode::GET_ROOM_INFO, ResultCode::NOT_IN_THE_ROOM);
    server.network.cut(account());
    EXPECT_TRUE(reachesChooser(20'000));
}

TEST_F(Leaving, ARoomStateThatCannotBeReadLeadsNowhere) {
    sitDown("TLMNDL");
    server.network.inject(account(), std::string("\x01\x1D\x00\x00\x03\x00\x00\x00\x01\xC1", 10));
    EXPECT_FALSE(reachesChooser(3000));
    EXPECT_EQ(server.network.count(RequestCode::LEAVE_ROOM), 0);
    EXPECT_TRUE(server.module<vemora::server::Rooms>().roomOf(account()));
}

TEST_F(Leaving, ALostAnswerFreesTheTableAndARefusedLobbyLeadsHome) {
    sitDown("TLMNDL");
    server.network.drop(RequestCode::LEAVE_ROOM);
    pressBack();
    pressBack();
    EXPECT_EQ(server.network.count(RequestCode::LEAVE_ROOM), 1) << "The wait blocks touches";

    step(10'000);
    server.network.force(RequestCode::SUBSCRIBE_LOBBY, ResultCode::BAD_REQUEST);
    pressBack();
    step(500);
    EXPECT_TRUE(hasText("Có lỗi xảy ra vui lòng quay trở về màn hình chính"));
    tapText("Đóng");
    EXPECT_TRUE(waitForScene(routes::list_game.name));
}

}  // namespace
}  // namespace vemora
