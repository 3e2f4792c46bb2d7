/*
 * Plays matches of BACAY, BACAY_GA, LIENG and MAUBINH, in which hands are compared, and checks who
 * pays whom. Hands are fixed, so the expected gains can be worked out from the cards; they are
 * counted in stakes of 1000. Seats that do not act are left to their timers, which show, fold or
 * arrange for them. Notifications are read from the inbox of seat 0.
 */
#include "card_table.h"

namespace vemora::server {
namespace {

using enum GameNotifyCode;

Value bet(Money stakes) {
    return Value::object({{"bet", stakes * CardTable::stake}});
}

TEST(BaCay, EachPlayerMeetsTheBankerWithHisOwnBet) {
    CardTable table("BACAY", 3);
    // A bet has to be made before getting ready. The call to start readies seats 1 and 2, so both
    // bets must be in by then.
    EXPECT_EQ(table.act(1, RoomAction::SET_READY), ResultCode::INVALID_CHIP_MIN_BET);
    EXPECT_EQ(table.act(1, RoomAction::USER_SET_BET, bet(11)), ResultCode::INVALID_CHIP_MAX_BET);
    EXPECT_EQ(table.act(1, RoomAction::USER_SET_BET, bet(-1)), refused);
    EXPECT_EQ(table.act(1, RoomAction::USER_SET_BET, bet(3)), accepted);
    EXPECT_EQ(table.act(2, RoomAction::USER_SET_BET, bet(5)), accepted);
    EXPECT_EQ(table.latest(NOTIFY_USER_SET_BET)["bet"], 5 * CardTable::stake);

    table.start({"As 2s 4s", "Ac 2c 3c", "Kh 5h 5d"});
    EXPECT_EQ(table.act(1, RoomAction::USER_SET_BET, bet(1)), ResultCode::ROOM_STARTED);
    EXPECT_EQ(table.play(1, "Kh 5h 5d"), refused) << "somebody else's hand";
    EXPECT_EQ(table.play(1, "Ac 2c 3c"), accepted);
    const Value state = table.reconnect(0);
    // Someone who reconnects sees the hand that seat 1 has shown, while seat 2's stays hidden.
    EXPECT_EQ(cardsFrom(table.recordOf(state, 1)["properties"]["showCards"]), cards("Ac 2c 3c"));
    EXPECT_TRUE(table.recordOf(state, 2)["properties"]["showCards"].items().empty());

    table.awaitEnd();
    EXPECT_EQ(table[0].notified(SUBMIT_TURN).size(), 3U) << "the others' hands are shown for them";
    EXPECT_EQ(table.result(0)["owner"], true);
    // The banker's 1 + 2 + 4 = 7 points beat the 6 of seat 1 and win its 3 stakes. Seat 2 has ten
    // points, which double its bet of 5, so the banker ends at 3 - 10 = -7.
    EXPECT_EQ(table.gains(), (Stakes{-7, -3, 10})) << "ten points pay double";
}

TEST(BaCayGa, ThePotGrowsUntilTenPointsTakeIt) {
    CardTable table("BACAY_GA", 2);
    table.start({"As 2s 4s", "Ac 2c 3c"});
    EXPECT_EQ(table.awaitEnd()["specialty"], 0);
    // Both put a stake in the pot, and the loser pays the winner one more: seat 0 ends at -1 + 1 =
    // 0, seat 1 at -1 - 1 = -2. Seven points do not take the pot, so 2 stakes stay in it.
    EXPECT_EQ(table.gains(), (Stakes{0, -2}));

    // The next round starts by itself, so its deal is fixed before time moves on.
    table.fixDeal({"As 2s 4s", "Kh 5h 5d"});
    const Millis ended = table.now();
    const Value room = decode(table.waitFor(NOTIFY_ON_CHICKEN_BET)["room"]);
    EXPECT_GT(table.now() - ended, 3'000);
    EXPECT_EQ(room["turnCount"], 2);
    EXPECT_EQ(decode(table.reconnect(0)["room"])["koinGA"], 4 * CardTable::stake);

    EXPECT_EQ(table.awaitEnd()["specialty"], 1);
    // Two more stakes made the pot 4 and the balances -1 and -3. Ten points take the pot and one
    // stake from seat 0: -3 + 4 + 1 = 2.
    EXPECT_EQ(table.gains(), (Stakes{-2, 2}));
    table.wait(10'000);
    EXPECT_EQ(table[0].notified(NotifyCode::START_MATCH).size(), 2U) << "the series is over";
}

TEST(BaCayGa, AskingToLeaveEndsTheSeries) {
    CardTable table("BACAY_GA", 2);
    table.start({"As 2s 4s", "Ac 2c 3c"});
    EXPECT_EQ(table[1].ask(RequestCode::LEAVE_ROOM).result, ResultCode::ROOM_STARTED);
    EXPECT_EQ(table.awaitEnd()["specialty"], 1);
    // The request is refused but makes this round the last, so seven points are enough: the 0 of
    // an ordinary round plus the pot of 2.
    EXPECT_EQ(table.gains(), (Stakes{2, -2}));
    EXPECT_EQ(table[1].ask(RequestCode::LEAVE_ROOM).result, accepted);
}

TEST(Lieng, AnAllInWinsOnlyTheMainPot) {
    CardTable table("LIENG", 3);
    table.start({"As 2s 5s", "9s 9c 9d", "Ac 2c 4d"});
    // Set after the ante was paid, so seat 1 has one stake in and two left. That is less than the
    // coming raise of 5, and its call puts it all in.
    table[1].account().koin = 2 * CardTable::stake;
    EXPECT_EQ(table.act(1, RoomAction::USER_CALL), refused) << "out of turn";
    EXPECT_EQ(table.act(0, RoomAction::USER_RAISE, bet(11)), GameResult::INVALID_MAX_BET);
    EXPECT_EQ(table.act(0, RoomAction::USER_RAISE, bet(-1)), refused);
    EXPECT_EQ(table.act(0, RoomAction::USER_RAISE, bet(5)), accepted);
    // The turn has gone to seat 1, which cannot even match the raise and so has nothing to raise
    // with.
    EXPECT_EQ(table.latest(SET_TURN)["maxBet"], 0);
    table.act(1, RoomAction::USER_CALL);
    EXPECT_EQ(table.latest(USER_CALL)["properties"],
              Value::object({{"user_bet", 3 * CardTable::stake}, {"user_allin", true}}));
    table.act(2, RoomAction::USER_CALL);

    table.waitFor(CALCULATE_POT);
    const Millis gathered = table.now();
    const auto pot = [&](int order, Money stakes, int taker) {
        return Value::object(
            {{"order", order}, {"totalKoins", stakes * CardTable::stake}, {"takenUserId", table[taker].id()}});
    };
    // Seats 0 and 2 have 1 + 5 = 6 stakes in, seat 1 has 3. The main pot takes 3 from each, 9
    // together, for the three nines. The remaining 3 from seats 0 and 2 make 6, which seat 0 wins
    // with 8 points against 7.
    EXPECT_EQ(decode(table.awaitEnd()["pots"]), Value::array({pot(1, 9, 1), pot(2, 6, 0)}));
    EXPECT_GT(table.now() - gathered, 400);
    EXPECT_EQ(table[1].account().koin, 9 * CardTable::stake);
    EXPECT_EQ(table.shownCards(2), cards("Ac 2c 4d"));
}

TEST(Lieng, ACheckIsACallOfNothingAndTheLastPlayerInShowsNoCards) {
    CardTable table("LIENG", 2);
    table.start({"9s 9c 9d", "Ac 2c 4d"});
    table.act(0, RoomAction::USER_CALL);
    EXPECT_EQ(table.latest(USER_CALL)["call_chips"], 0);
    table.act(1, RoomAction::USER_RAISE, bet(2));
    EXPECT_EQ(table.waitFor(USER_FOLD)["userId"], table[0].id()) << "folded when his time ran out";
    table.awaitEnd();
    // The check cost seat 0 nothing beyond the ante, so folding loses 1. The raise of seat 1 was
    // not matched and does not count.
    EXPECT_EQ(table.gains(), (Stakes{-1, 1}));
    EXPECT_EQ(table.shownCards(1), Cards{});
}

// Makes four aces, a full house and a pair of queens; the tests vary the order in which these rows
// are laid.
const std::string strongHand = "As Ac Ad Ah 2s Ks Kc Kd 3c 3d Qs Qc 7h";
const std::string weakHand = "2c 2d 4s 5c 7d 8s 9c Jd Qh 6h 4h 10s 8c";

TEST(MauBinh, RowsAreComparedOneByOneWithBonusesAndASweep) {
    CardTable table("MAUBINH", 2);
    table.start({strongHand, weakHand});
    // Uses As twice and leaves out 7h.
    EXPECT_EQ(table.submitSuites(0, {"As Ac Ad Ah 2s", "Ks Kc Kd 3c 3d", "Qs Qc As"}), refused);
    // Rows of 4, 5 and 4 cards instead of 5, 5 and 3.
    EXPECT_EQ(table.submitSuites(0, {"As Ac Ad Ah", "Ks Kc Kd 3c 3d", "Qs Qc 7h 2s"}), refused);
    EXPECT_EQ(table.act(0, RoomAction::CANCEL_SUBMIT_SUITE), refused);
    // A full house ahead of four aces breaks the order of the rows, yet it is accepted: a foul
    // counts at the comparison, and until then it can be taken back.
    EXPECT_EQ(table.submitSuites(0, {"Ks Kc Kd 3c 3d", "As Ac Ad Ah 2s", "Qs Qc 7h"}), accepted);
    EXPECT_EQ(table.act(0, RoomAction::CANCEL_SUBMIT_SUITE), accepted);
    EXPECT_EQ(table.submitSuites(0, {"As Ac Ad Ah 2s", "Ks Kc Kd 3c 3d", "Qs Qc 7h"}), accepted);

    table.waitFor(NOTIFY_COMPARE_CHI);
    EXPECT_EQ(table.act(0, RoomAction::CANCEL_SUBMIT_SUITE), refused) << "too late";
    const Value first = decode(table.reconnect(0)["compareChi"].at(0));
    EXPECT_EQ(first["index"], 1);
    ASSERT_TRUE(first["users"].isString());
    EXPECT_EQ(decode(first["users"]).at(0)["numOfChiTaken"], 4);
    EXPECT_EQ(decode(first["users"]).at(1)["binhlung"], false) << "arranged for him when his time ran out";

    table.awaitEnd();
    EXPECT_EQ(table.gains(), (Stakes{14, -14}));
    EXPECT_EQ(table.result(0)["properties"]["sap_lang"], true);
    EXPECT_EQ(table.result(1)["properties"]["sap_ham"], true);
}

TEST(MauBinh, AFoulLosesWhateverItHolds) {
    CardTable table("MAUBINH", 2);
    table.start({strongHand, weakHand});
    table.submitSuites(0, {"Ks Kc Kd 3c 3d", "As Ac Ad Ah 2s", "Qs Qc 7h"});
    table.awaitEnd();
    EXPECT_EQ(decode(table.latest(NOTIFY_COMPARE_CHI)["users"]).at(0)["binhlung"], true);
    // The same rows win 14 in the right order; with the first two swapped they lose 6.
    EXPECT_EQ(table.gains(), (Stakes{-6, 6}));
}

TEST(MauBinh, NaturalWinsAreToldAtTheDeal) {
    // Some hands are written row by row: ba_thung lists five spades, five clubs and three hearts.
    // The last two have twelve cards of one colour and a queen of the other.
    const std::tuple<const char*, const char*, Money> cases[] = {
        {"A 2 3 4 5 6 7 8 9 10 J Q K", "sanh_rong", 24},
        {"2s 2c 4s 4d 6s 6h 8c 8d 10s 10h Qs Qd Kc", "sau_doi", 8},
        {"2s 4s 6s 8s Ks 2c 5c 7c 9c Kc 2h 5h Jh", "ba_thung", 8},
        {"As 2c 3d 4h 5s 3c 4d 5h 6s 7c Qd Kh Ac", "ba_sanh", 8},
        {"Ad 2d 2h 4d 5h 6d 6h 8d 9h Jd Jh Kd Qs", "muoi2do_1den", 10},
        {"As 2s 2c 4s 5c 6s 6c 8s 9c Js Jc Ks Qd", "muoi2den_1do", 10},
    };
    for (const auto& [hand, key, pays] : cases) {
        // A new table per case starts from fresh balances, so the gain is that of one match
        // against one opponent.
        CardTable table("MAUBINH", 2);
        table.start({hand});
        EXPECT_EQ(decode(table.latest(NotifyCode::START_MATCH)["properties"])[key], true) << key;
        table.awaitEnd();
        EXPECT_EQ(table.gains()[0], pays) << key;
    }
}

}  // namespace
}  // namespace vemora::server
