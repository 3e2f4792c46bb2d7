/*
 * Checks how rooms seat, start, pay and release players. Most tests run on a small game defined
 * here and registered under TLMNDL: one round of passes, then a payment, so that the expected sums
 * follow from the number of seats. Two scripted players, linh and hung, send requests and room
 * actions, and the outcome is read from answers, notifications and balances. Calls to pass move
 * the time on, which lets turns run out, computers act and intermissions end.
 */
#include "server/rooms/rooms.h"

#include "server_fixture.h"

namespace vemora::server {
namespace {

using enum ResultCode;
using Action = RoomAction;

/// Everybody passes once, in seat order; then all pay the stake to the first.
class OneRound : public Game {
public:
    using Game::Game;

    void start() override {
        room_.deal(3);
        room_.announceStart();
        turnTo(*room_.players().front());
    }

    Answer move(Seat& seat, RoomAction, const Value&) override {
        if (!room_.isTurnOf(seat)) return BAD_REQUEST;
        passOn(seat);
        return {};
    }

private:
    void turnTo(Seat& seat) {
        // Running out of time has the same effect as a move: both end in passOn. The callback
        // holds the seat by reference, so the seat has to outlive the turn.
        room_.beginTurn(seat, [this, &seat] { passOn(seat); });
    }

    void passOn(Seat& seat) {
        Seat& next = *room_.playerAfter(seat);
        // When the next seat's order is not higher, the turn has come round to the first player
        // and the match is settled. With four seats and a stake of 1000, three pay and the first
        // ends 3000 up; the loop also has him pay himself, which must cancel out.
        if (next.seatOrder > seat.seatOrder) return turnTo(next);
        for (Seat* player : room_.players()) room_.transfer(*player, next, room_.bet);
        room_.finish();
    }
};

class RoomsTest : public ServerTest {
protected:
    // Runs after the members below are initialized, so rooms is already bound, and before a test
    // body has anybody join.
    RoomsTest() { rooms.addGame<OneRound>(GameKey::TLMNDL); }

    // The reply depends on who asks: a watcher gets no cards, and a player who has left gets no
    // users.
    static Value info(ScriptedPlayer& player) {
        return player.ask(RequestCode::GET_ROOM_INFO, Value::object({{"roomId", 1}})).payload;
    }
    // linh joins first and so owns the room; hung has to be ready before she can start the match.
    void startSoloMatch() {
        linh.join("TLMNDL_SOLO");
        hung.join("TLMNDL_SOLO");
        hung.act(Action::SET_READY);
        linh.act(Action::START_MATCH);
    }
    static Value about(const ScriptedPlayer& player) { return Value::object({{"userId", player.id()}}); }

    Rooms& rooms = server.module<Rooms>();
    ScriptedPlayer linh{server, "linh"};
    ScriptedPlayer hung{server, "hung"};
};

TEST_F(RoomsTest, AMatchAgainstComputersIsDealtPlayedPaidAndCounted) {
    const Value joined = linh.join("TLMNDL").payload;
    EXPECT_EQ(joined["room"]["max_player"], Value(4));
    EXPECT_EQ(fromText(joined["users"]).items().size(), 4u);
    const Money before = linh.account().koin;
    const Cards hand{{3, 1}, {4, 2}, {5, 3}};
    server.dealer.fixNextDeal({.hands = {hand}});

    linh.clearInbox();
    ASSERT_EQ(linh.act(Action::START_MATCH).result, SUCCESS);
    // The answer has to reach linh ahead of the notifications that her action sets off.
    EXPECT_TRUE(linh.inbox().front().isAnswer);
    EXPECT_EQ(linh.latest(NotifyCode::START_MATCH)["cards"], toValue(hand));
    EXPECT_EQ(linh.ask(RequestCode::LEAVE_ROOM).result, ROOM_STARTED);

    // Half a minute does not end linh's turn; the grace comes on top. The three computers then
    // pass after a pause each, which ends the round.
    pass(30'000);
    EXPECT_EQ(info(linh)["currTurnUser"], Value(linh.id()));
    pass(Room::grace + 3 * Room::botPause);
    EXPECT_EQ(fromText(linh.latest(GameNotifyCode::END_MATCH)["users"]).at(0)["chipChange"], Value(3000));
    EXPECT_EQ(linh.account().koin, before + 3000);
    EXPECT_EQ(fromText(linh.ask(RequestCode::GET_USER_STAT, about(linh)).payload["data"]).at(0)["win"], Value(1));

    pass(Host::intermission);
    EXPECT_EQ(linh.notified(NotifyCode::SET_READY).size(), 3u);
    EXPECT_EQ(linh.ask(RequestCode::LEAVE_ROOM).result, SUCCESS);
    EXPECT_FALSE(info(linh).contains("users"));
}

TEST_F(RoomsTest, TwoPlayersShareATableAndOnlyTheOwnerRulesIt) {
    const Value room = linh.join("TLMNDL").payload["room"];
    ASSERT_EQ(hung.join("TLMNDL").payload["room"], room);
    // Still four, as when linh sat alone with computers: hung has taken the seat of one.
    EXPECT_EQ(fromText(linh.latest(NotifyCode::JOIN_ROOM)["users"]).items().size(), 4u);

    hung.ask(RequestCode::CHAT, Value::object({{"message", "chào"}}));
    EXPECT_EQ(linh.latest(NotifyCode::CHAT_NOTIFICATION)["message"], Value("chào"));
    EXPECT_EQ(hung.latest(NotifyCode::CHAT_NOTIFICATION), linh.latest(NotifyCode::CHAT_NOTIFICATION));

    EXPECT_EQ(linh.act(Action::START_MATCH).result, BAD_REQUEST);
    EXPECT_EQ(hung.act(Action::START_MATCH).result, NOT_ROOM_OWNER);
    EXPECT_EQ(hung.act(Action::KICK_USER, about(linh)).result, NOT_ROOM_OWNER);
    // Ten koin do not cover the stake, which is noticed as hung gets ready, before a match can
    // start.
    hung.account().koin = 10;
    EXPECT_EQ(hung.act(Action::SET_READY).result, INVALID_CHIP);

    EXPECT_EQ(linh.ask(RequestCode::CHANGE_OWNER, about(hung)).result, SUCCESS);
    EXPECT_EQ(hung.act(Action::KICK_USER, about(linh)).result, SUCCESS);
    EXPECT_EQ(linh.notified(NotifyCode::KICK_USER), std::vector{about(linh)});
    EXPECT_EQ(rooms.roomOf(linh.account()), nullptr);
}

TEST_F(RoomsTest, ALatecomerWatchesWithoutSeeingCardsAndPlaysNext) {
    rooms.company.bots = 1;
    linh.join("TLMNDL");
    linh.act(Action::START_MATCH);
    // The match between linh and one computer is already running, so hung gets a third seat as a
    // watcher. The asker's own record comes first in this list.
    EXPECT_EQ(fromText(hung.join("TLMNDL").payload["users"]).at(0)["isPlayer"], Value(false));
    EXPECT_EQ(linh.notified(NotifyCode::USER_SUBSCRIBE_ROOM).size(), 1u);
    EXPECT_FALSE(info(hung).contains("cards"));

    linh.act(Action::PASS_TURN);
    pass(Room::botPause);
    // The third record is hung's: a watcher is listed but neither pays nor wins.
    EXPECT_EQ(fromText(hung.latest(GameNotifyCode::END_MATCH)["users"]).at(2)["chipChange"], Value(0));
    EXPECT_EQ(hung.act(Action::SET_READY).result, SUCCESS);
    EXPECT_EQ(linh.act(Action::START_MATCH).result, SUCCESS);
    EXPECT_EQ(hung.latest(NotifyCode::START_MATCH)["cards"].items().size(), 3u);
}

TEST_F(RoomsTest, ASeatSurvivesACutButNotTheEndOfTheSession) {
    startSoloMatch();
    // Taken before time moves on, so it is also the start of linh's turn. Coming back five seconds
    // later must not restart that turn.
    const Millis dealtAt = clock.epochMillis();

    server.network.cut(linh.account());
    pass(5000);
    ASSERT_TRUE(linh.reconnect().succeeded());
    // Room info carries the cards as JSON text and the START_MATCH notice as an array, hence the
    // decoding on one side.
    EXPECT_EQ(fromText(info(linh)["cards"]), linh.latest(NotifyCode::START_MATCH)["cards"]);
    EXPECT_EQ(info(linh)["turnStartTime"], Value(dealtAt));

    server.network.cut(linh.account());
    pass(Sessions::recoveryTime);
    EXPECT_EQ(hung.latest(NotifyCode::LEAVE_ROOM), about(linh));
    EXPECT_EQ(hung.latest(NotifyCode::PASS_OWNER), about(hung));
}

TEST_F(RoomsTest, SigningOutInMidMatchDoesNotEscapeTheLoss) {
    startSoloMatch();
    hung.ask(RequestCode::SIGNOUT);
    // Less than the stake, so the loss stops at what hung has: 400 goes to linh and 0 is left, not
    // a debt.
    hung.account().koin = 400;
    const Money before = linh.account().koin;

    linh.act(Action::PASS_TURN);
    // No move comes from hung any more; time alone has to finish the abandoned turn, the payment
    // and the intermission.
    pass(Room::botPause + Host::intermission);
    EXPECT_EQ(hung.account().koin, 0);
    EXPECT_EQ(linh.account().koin, before + 400);
    EXPECT_EQ(linh.latest(NotifyCode::LEAVE_ROOM), about(hung));
    EXPECT_EQ(linh.act(Action::START_MATCH).result, SUCCESS) << "a computer takes the seat";
}

// A seat whose session has gone is told of its payments as an account, in whichever session it has opened since.
TEST_F(RoomsTest, OnlyASeatThatWasLeftIsToldOfItsPaymentsInItsNewSession) {
    startSoloMatch();
    hung.ask(RequestCode::SIGNOUT);
    // Signs in to the same account while the match still holds the seat of the session that was
    // closed.
    ScriptedPlayer again{server, "hung"};
    const Money before = again.account().koin;

    linh.act(Action::PASS_TURN);
    pass(Room::botPause + Host::intermission);
    ASSERT_LT(again.account().koin, before);
    const Value told = again.latest(NotifyCode::UPDATE_MONEY);
    // The change is signed, so a loss comes as a negative number.
    EXPECT_EQ(told["change"], Value(again.account().koin - before));
    EXPECT_EQ(told["total"], Value(again.account().koin));
    EXPECT_EQ(told["chipType"], Value(ChipType::koin));
    EXPECT_TRUE(linh.notified(NotifyCode::UPDATE_MONEY).empty()) << "Her table tells her";
}

TEST_F(RoomsTest, AComputerThatOwnsTheRoomStartsOnceThePlayerIsReady) {
    rooms.company.botOwns = true;
    linh.join("TLMNDL");
    // Two intermissions without a start show that the computer waits for the player and not merely
    // for the clock.
    pass(2 * Host::intermission);
    EXPECT_TRUE(linh.notified(NotifyCode::START_MATCH).empty());
    linh.act(Action::SET_READY);
    pass(Host::intermission);
    EXPECT_EQ(linh.notified(NotifyCode::START_MATCH).size(), 1u);
}

TEST_F(RoomsTest, ADiceRoomAlwaysRunsListsTheAskerFirstAndCanBeLeft) {
    linh.join("BAUCUA");
    EXPECT_EQ(hung.join("BAUCUA").payload["room"]["started"], Value(true));
    EXPECT_EQ(hung.act(Action::GET_PLAYERS_IN_ROOM).payload["users"].at(0)["id"], Value(hung.id()));
    EXPECT_EQ(linh.ask(RequestCode::LEAVE_ROOM).result, SUCCESS);
    EXPECT_EQ(hung.ask(RequestCode::LEAVE_ROOM).result, SUCCESS);
    // Time goes on with both players gone, and a minute of it must not put hung back in a room.
    pass(60'000);
    EXPECT_EQ(rooms.roomOf(hung.account()), nullptr);
}

}  // namespace
}  // namespace vemora::server
