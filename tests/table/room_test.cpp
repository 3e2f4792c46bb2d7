/*
 * Sits a player at a table and checks how the frame shared by the games keeps seats, ready states,
 * stakes, balances, chips and plugins. A test opens a table, through sitDown or a route of its
 * own, then sends it notices, forced replies or direct calls on the seats. It reads back the
 * seats' fields, the texts and pictures on show and the number of nodes. The tests move time on
 * with step, so a check of something that takes time must follow a long enough step. seat(1) is
 * the player's own place.
 */
#include "screens/table/plugin.h"
#include "support/table/table_test.h"

namespace vemora {
namespace {

using net::NotifyCode;
using net::RequestCode;
using net::ResultCode;
using net::RoomAction;
using testing::Contains;
using testing::ElementsAre;

using Room = TableTest;

constexpr char reminder[] = "Hãy bấm Sẵn sàng để vào ván!";

// Makes the record of somebody who sits and plays. The name comes from the id, so that a test can
// look for it on the screen: id 77 shows as "p77". Fields not named here keep their defaults.
net::RoomUserRecord userAt(int seatOrder, net::UserId id) {
    return {.id = id, .displayName = "p" + std::to_string(id), .seatOrder = seatOrder, .isPlayer = true};
}

Value about(net::UserId id) {
    return Value::object({{"userId", id}});
}

// Seat orders are turned round the table so that the player's own comes first. At LIENG with six
// seats and the player at 4 they run 4, 5 and then wrap to 0, 1, 2, 3. The room's state is dropped
// throughout, so the seats follow from the route's arguments alone.
TEST_F(Room, SeatsTurnSoThatThePlayerSitsAtTheBottom) {
    const net::UserId me = loginAs("alice").id;
    server.network.drop(RequestCode::GET_ROOM_INFO, 99);
    // The size asked for is not taken as it comes: SAM asks for nine and gets four seats, SAM_SOLO
    // asks for four and gets two, and XOCDIA shows the player alone. Invitations are counted apart
    // from seat orders, as LIENG has six orders but eight invitations. The last row joins a
    // negative size to the largest int as the own seat, where even adding one would overflow.
    const struct {
        const char* lobbyName;
        int maxPlayer;
        int mySeat;
        std::vector<int> seatOrders;
        int emptyPlaces;
    } cases[]{
        {"TLMNDL", 4, 3, {3, 0, 1, 2}, 3},
        {"PHOM_SOLO", 2, 1, {1, 0}, 1},
        {"SAM_SOLO", 4, 0, {0, 1}, 1},
        {"LIENG", 6, 4, {4, 5, 0, 1, 2, 3}, 8},
        {"XOCDIA", 50, 37, {37}, 0},
        {"SAM", 9, 0, {0, 1, 2, 3}, 3},
        {"NO_SUCH_GAME", -5, 2'147'483'647, {2'147'483'647}, 3},
    };
    for (const auto& [lobbyName, maxPlayer, mySeat, seatOrders, emptyPlaces] : cases) {
        open(routes::ingame({.roomInfo = {userAt(mySeat, me)},
                             .lobbyName = lobbyName,
                             .tableDetails = {.bet = 5000, .max_player = maxPlayer}}));
        std::vector<int> shown;
        for (const table::Seat* each : table().seats.listUser) shown.push_back(each->seatOrder);
        EXPECT_EQ(shown, seatOrders) << lobbyName;
        EXPECT_EQ(seat(1).userID, me) << lobbyName;
        EXPECT_EQ(countImage("user_invite"), emptyPlaces) << lobbyName;
        EXPECT_FALSE(hasText("Sẵn sàng")) << "No buttons before the room's state is known";
    }
}

// The player has seat order 0 here, so order 1 falls on seat(2) and order 3 on seat(4). A move
// must carry the id to the new seat and leave no cards or stake at the old one.
TEST_F(Room, APlayerWhoChangesSeatsIsNoLongerFoundAtTheOldOne) {
    sitDown("TLMNDL", {.bots = 0});
    net::RoomUserRecord mover = userAt(1, 77);
    mover.properties = net::UserProperties{.suites = {card_text::cards("3s 4s 5s")}};
    table().seats.updateUser({seat(1).user, mover});
    EXPECT_EQ(seat(2).suites().size(), 1u);
    // Gives the old seat a stake, so that the zero expected after the move proves that it was
    // cleared.
    seat(2).betGroup().show(500);

    table().seats.updateUser({seat(1).user, userAt(3, 77)});
    EXPECT_EQ(table().seats.of(77), &seat(4));
    EXPECT_TRUE(seat(4).suites().empty());
    EXPECT_EQ(seat(2).betGroup().bet(), 0);

    // The notice names just the id. The name goes and three invitations return only if the seat is
    // looked up where the player sits now.
    notify(NotifyCode::LEAVE_ROOM, about(77));
    EXPECT_FALSE(hasText("p77"));
    EXPECT_EQ(countImage("user_invite"), 3);
    EXPECT_THAT(system.audio.played, Contains("close.mp3"));
}

// With the bot as owner the player is a guest, who is offered the ready button and not the start
// button.
TEST_F(Room, AGuestIsRemindedUntilReady) {
    sitDown("TLMNDL", {.bots = 1, .botOwns = true});
    EXPECT_FALSE(hasText("Bắt đầu"));
    ASSERT_TRUE(waitForText(reminder, 2100));
    step(400);
    EXPECT_TRUE(table().startButtons.handSprite->isVisible);
    shot("table/reminder");

    // The forced refusal meets the first tap alone. The player must stay able to tap again, and
    // the second tap then succeeds.
    server.network.force({RequestCode::UPDATE_PEERS, RoomAction::SET_READY}, ResultCode::INVALID_CHIP);
    tapText("Sẵn sàng");
    step(50);
    EXPECT_TRUE(hasText(" Xu của bạn không đủ để tham gia ván bài!"));

    tapText("Sẵn sàng");
    step(50);
    EXPECT_TRUE(seat(1).user.isReady);
    EXPECT_FALSE(table().startButtons.handSprite->isVisible);
    tapText("Bỏ sẵn sàng");
    step(50);
    EXPECT_FALSE(seat(1).user.isReady);
    // Ready once more, the guest waits for the bot to start. Thirteen cards in the hand show that
    // the deal is over, and by then both the reminder and the button must be gone.
    tapText("Sẵn sàng");
    step(6000);
    EXPECT_EQ(hand().size(), 13u);
    EXPECT_FALSE(hasText(reminder) || hasText("Bỏ sẵn sàng"));
}

TEST_F(Room, TheOwnerCannotStartBeforeEverybodyIsReady) {
    sitDown("TLMNDL", {.bots = 0});
    // The guest withdraws her readiness, which is what blocks the start. The sounds are compared
    // as a subset, so their order and other sounds do not matter.
    admit("bobby").act(RoomAction::SET_UNREADY);
    EXPECT_THAT(system.audio.played, testing::IsSupersetOf({"knock.mp3", "ready.mp3"}));
    startMatch();
    EXPECT_TRUE(hasText("Chưa thể bắt đầu: còn người chưa sẵn sàng!"));
    EXPECT_TRUE(hasText("Bắt đầu"));
    EXPECT_FALSE(hasText(reminder));
}

TEST_F(Room, AChangedStakeMakesTheGuestsGetReadyAgain) {
    sitDown("TLMNDL", {.bots = 1});
    // The stake comes as the string "10000" and must still be read as a number: it is shown as
    // 10.000, and the guest's highest bet becomes ten times as much, 100,000. The owner stays
    // ready, and the guest does not.
    notify(NotifyCode::ROOM_INFO_CHANGE, Value::object({{"id", 7}, {"bet", "10000"}, {"quickplay", true}}));
    EXPECT_TRUE(hasText("Mức cược của bàn đã đổi thành 10.000 chip. Bàn đang ở chế độ chơi nhanh!"));
    EXPECT_TRUE(hasText("Bàn 7 - 10.000 Xu"));
    EXPECT_TRUE(seat(1).user.isReady && !seat(2).user.isReady);
    EXPECT_EQ(seat(2).maxBet, 100'000);

    // Of 20 seconds 19 have passed, so one is left, and 1100 ms is just enough to outlast it.
    seat(2).setUpRRT(19);
    step(1100);
    EXPECT_FALSE(seat(2).rrt()) << "A quick turn lasts 20 seconds";
}

// At a Ruvo table a change is of her Ruvo, whatever balances its record names; her seat shows her record.
TEST_F(Room, AChipChangeAtARuvoTableMovesHerRuvo) {
    // The expected sums build on each other, so the order of the cases matters. From 500,000 a
    // change of -250 leaves 499,750, and -4000 leaves 495,750. In the last case the record names
    // its own balance, 480,000, which wins over the 491,750 that the change would give.
    sitDown("TLMNDL", {.bots = 0}, 1000, ChipType::gold);
    struct Case {
        Value record;
        Money gold;
        const char* what;
    };
    const Money koin = app.player.koin;
    for (const auto& [record, gold, what] : {
             Case{Value::object({{"chipChange", -250}}), 499'750, "no balance"},
             Case{Value::object({{"chipChange", -4000}, {"koin", koin}}), 495'750, "her unchanged Xu"},
             Case{Value::object({{"chipChange", -4000}, {"koin", koin}, {"gold", 480'000}}), 480'000, "her Ruvo"},
         }) {
        // The id is added to a copy, because the cases are constant. The list of users travels as
        // JSON text inside the notice, hence the dump.
        Value change = record;
        change.set("id", app.player.userId);
        notify(NotifyCode::CHIP_CHANGE, Value::object({{"users", Value::array({change}).dump()}}));
        EXPECT_EQ(app.player.gold, gold) << what;
        EXPECT_EQ(seat(1).chipValue(), gold) << what;
        EXPECT_EQ(app.player.koin, koin) << what;
    }
    EXPECT_TRUE(hasImage("chip_2000")) << "The loss flies";
}

// Each of the two notices names the same player 500 times. Were each record to draw just three
// nodes, the 1000 records would add 3000 and break the limit by themselves.
TEST_F(Room, AFloodOfRecordsMakesNoFloodOfNodes) {
    sitDown("TLMNDL", {.bots = 1});
    const Value loss = Value::object({{"id", *seat(2).userID}, {"chipChange", -maxMoney}, {"isPlayer", true}});
    const Value users = Value::object({{"users", Value(Value::Array(500, loss)).dump()}});
    notify(NotifyCode::CHIP_CHANGE, users);
    notify(net::GameNotifyCode::END_MATCH, users);
    EXPECT_LT(stats().nodes, 3000u);
}

// Flights beyond the limit may be left out, but the balance must still follow the records. The
// bound allows 62 nodes for each flourish and 100 to spare.
TEST_F(Room, AFloodOfNoticesLeavesABoundedNumberOfFlightsAndTheBalanceRight) {
    sitDown("TLMNDL", {.bots = 1});
    step(1000);
    const std::size_t nodesBefore = stats().nodes;
    const Value loss = Value::object({{"id", *seat(2).userID}, {"chipChange", -maxMoney}, {"isPlayer", true}});
    const Value gain = Value::object({{"id", app.player.userId}, {"chipChange", 1}, {"koin", 1'234'567}});
    const Value users = Value::object({{"users", Value::array({loss, gain}).dump()}});
    // No time passes between the notices in this loop, so they pile up before flights can land and
    // make room.
    for (int notice = 0; notice < 500; ++notice) server.notify(account(), NotifyCode::CHIP_CHANGE, users);
    step(50);
    EXPECT_LT(stats().nodes, nodesBefore + table::Effects::mostFlourishes * 62 + 100);
    EXPECT_EQ(app.player.koin, 1'234'567);
    step(5000);
    EXPECT_LT(stats().nodes, nodesBefore + 100) << "and they all land";
}

/// Notes what the frame asks of a game.
class Recorder : public table::Plugin {
public:
    // Takes a pointer to the list, as add is handed the plugin's further arguments ahead of time.
    // The list belongs to the test and must outlive the plugin. The buttons start out visible, so
    // that a test can tell when the frame hides them.
    Recorder(table::Table& table, std::vector<std::string>* calls) : Plugin(table), calls_(*calls) {
        ingameBtnGroup.isVisible = true;
    }

    void initChicken() override { calls_.push_back("chicken"); }
    void initSubInfo(const table::SubInfoRecord&) override { calls_.push_back("subInfo"); }
    void initReconnect(const table::ReconnectRecord&) override { calls_.push_back("reconnect"); }
    void setupRRT(int seconds) override { calls_.push_back("rrt " + std::to_string(seconds)); }
    void setBet() override { calls_.push_back("setBet"); }
    void addBet(Money value) override { calls_.push_back("addBet " + std::to_string(value)); }

private:
    std::vector<std::string>& calls_;
};

// Each row gives the hooks expected in their exact order. Someone who looks on at a started PHOM
// gets no reconnect, while at BAUCUA she does. A turn that began 12 seconds ago passes 12 to
// setupRRT, and an age of -40, a start in the future, makes no such call.
TEST_F(Room, TheFrameCallsThePluginAsItsGameNeeds) {
    const net::UserId me = loginAs("alice").id;
    std::vector<std::string> calls;
    const struct {
        const char* lobbyName;
        bool isStarted, isPlayer;
        int turnAge;
        std::vector<std::string> expected;
    } cases[]{
        {"PHOM", true, true, 0, {"subInfo", "reconnect"}},
        {"PHOM", true, false, 0, {"subInfo"}},
        {"BACAY_GA", false, true, 0, {"chicken"}},
        {"MAUBINH", true, true, 12, {"subInfo", "rrt 12", "reconnect"}},
        {"MAUBINH", true, true, -40, {"subInfo", "reconnect"}},
        {"BAUCUA", false, false, 0, {"subInfo", "reconnect"}},
    };
    for (const auto& [lobbyName, isStarted, isPlayer, turnAge, expected] : cases) {
        app.state<table::Plugins>().add<Recorder>(*net::gameKeyOf(lobbyName), &calls);
        // Loses the request that opening the table makes, so that the one made by hand below is
        // the one answered.
        server.network.drop(RequestCode::GET_ROOM_INFO);
        open(routes::ingame({.roomInfo = {userAt(0, me)}, .lobbyName = lobbyName}));
        // Moves to the start of a full second: at 300 ms past it steps 700. The 50 ms that follow
        // then stay within that second, and an age of 12 cannot turn into 13.
        step(1000 - clock.epochMillis() % 1000);

        const Value user = Value::object({{"id", me}, {"seatOrder", 0}, {"isPlayer", isPlayer}});
        server.network.force(RequestCode::GET_ROOM_INFO,
                             Value::object({{"users", Value::array({user}).dump()},
                                            {"room", Value::object({{"started", isStarted}}).dump()},
                                            {"turnStartTime", (clock.epochSeconds() - turnAge) * 1000}}));
        table().isReconnect = true;
        table().getCurrentRoomInfo();
        step(50);
        // The exchange empties the list while comparing it, so that no call leaks into the next
        // case.
        EXPECT_EQ(std::exchange(calls, {}), expected) << lobbyName;
        EXPECT_EQ(table().plugin().ingameBtnGroup.isVisible, expected.back() == "reconnect") << lobbyName;
    }
}

// The bot is the banker at first, so the player may stake. Passing the ownership to her must take
// away the stake buttons and her own bet, and offer the start.
TEST_F(Room, BaCayOffersStakesToEverybodyButTheBanker) {
    std::vector<std::string> calls;
    app.state<table::Plugins>().add<Recorder>(net::GameKey::BACAY, &calls);
    sitDown("BACAY", {.bots = 8, .botOwns = true});
    tapText("Đặt cược");
    tapImage("chip_50000");
    EXPECT_THAT(calls, ElementsAre("setBet", "addBet 50000"));
    for (table::Seat* each : table().seats.occupied()) each->betGroup().show(1500);
    step(1200);
    shot("table/nine_seats");

    notify(NotifyCode::PASS_OWNER, about(app.player.userId));
    EXPECT_TRUE(hasText("cướp chương") && hasText("Bắt đầu"));
    EXPECT_FALSE(hasText("Đặt cược") || hasImage("chip_50000") || seat(1).betGroup().isVisible);
}

// Chips are added from the largest that fits, so 75 becomes 50, 20 and 5. Before initBetChip there
// is no stack to add to, and the same call draws nothing.
TEST_F(Room, TheBetStack) {
    sitDown("TLMNDL", {.bots = 0});
    table::BetStack& stack = seat(1).betGroup();
    const auto chips = [&] {
        std::vector<std::string> names;
        for (const Image* chip : stack.chipImage()) names.emplace_back(chip->picture().name());
        return names;
    };
    stack.addBetChip(75);
    EXPECT_TRUE(chips().empty());
    stack.initBetChip(0);
    stack.addBetChip(75);
    EXPECT_THAT(chips(), ElementsAre("chip_50", "chip_20", "chip_5"));

    // Winning leaves the three chips in the stack, while losing empties it.
    stack.initEndMatchChip({CX, CY}, table::BetStack::Outcome::win);
    EXPECT_EQ(chips().size(), 3u);
    stack.initEndMatchChip({CX, CY}, table::BetStack::Outcome::lose);
    EXPECT_TRUE(chips().empty());

    int arrivals = 0;
    // An amount of zero sends nothing and reports no arrival. The 75 flies as several chips but
    // calls back once, so the count is 1 and not 3.
    for (const Money amount : {0, 75}) stack.initChickenChip(amount, {CX, CY}, [&] { ++arrivals; });
    step(1500);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(hasImage("chip_50"));

    // Amounts this large would need far more chips than can be drawn, so three raises must stop at
    // 60.
    for (int raise = 0; raise < 3; ++raise) stack.addBetChip(maxMoney);
    EXPECT_EQ(chips().size(), 60u);
}

// Not on the own seat: its banner reaches no further than the top-up button, and lies on top of it.
TEST_F(Room, OtherPlayersNamesAndBalancesStayInFrontOfTheBanners) {
    sitDown("BACAY", {.bots = 8});
    const auto occupied = table().seats.occupied();
    ASSERT_EQ(occupied.size(), 9u);
    for (table::Seat* seat : occupied) seat->initEffect("chot", true);
    step(1000);
    const std::vector<Sight> sights = tree();
    // Gives the index of the seat's first match in the list of what is shown, or the list's length
    // if there is none. A smaller index is read as lying further back.
    const auto placeOf = [&](const table::Seat& seat, const std::function<bool(const Sight&)>& matches) {
        return std::ranges::find_if(sights,
                                    [&](const Sight& sight) { return sight.node->isInside(seat) && matches(sight); }) -
               sights.begin();
    };
    for (const table::Seat* seat : occupied) {
        if (seat->isMine()) continue;
        const auto banner = placeOf(*seat, [](const Sight& sight) { return sight.isImage("efx_chot"); });
        const auto name = placeOf(*seat, [](const Sight& sight) { return sight.kind == Sight::Kind::text; });
        ASSERT_LT(banner, std::ssize(sights)) << seat->pos;
        EXPECT_LT(banner, name) << seat->pos;
    }
}

TEST_F(Room, FitsWideAndTallScreens) {
    // On a wide screen the larger hand reaches up over the table's title, which then steps aside.
    struct Case {
        std::string name;
        Size window;
        bool keepsTitle;
    };
    for (const auto& [name, window, keepsTitle] : {Case{"wide", {1600, 800}, false}, Case{"tall", {1200, 900}, true}}) {
        restart(window);
        loginAs(name + "player");
        sitDown("TLMNDL");
        // The table's number differs from run to run of the loop, so only the part with the stake
        // is matched.
        EXPECT_TRUE(hasTextContaining(" - 1.000 Xu")) << name;
        startMatch({"3s"});
        for (const table::Card* card : table().hand.cards()) {
            // A card's overlap with the screen equals the card itself only if no part of it sticks
            // out.
            EXPECT_EQ(card->bounds().intersection(table().screen().box()), card->bounds()) << name;
        }
        step(1500);
        EXPECT_EQ(hasTextContaining(" - 1.000 Xu"), keepsTitle) << name;
        shot("table/" + name);
        // Ends the match on the server and leaves the room, so that the next window does not begin
        // with a match still running.
        server.module<vemora::server::Rooms>().roomOf(account())->finish();
        app.client.leaveRoom(table().tableDetails.id);
    }
}

}  // namespace
}  // namespace vemora
