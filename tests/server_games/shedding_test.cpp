/*
 * Plays tienLen and sam matches on the server with fixed hands and checks what it accepts,
 * announces and pays. The first test compares single combinations through judge and beats. The
 * others seat scripted players at a CardTable, deal with start, send moves seat by seat and read
 * the notices that come back. Moves have to follow the turn order, since a play out of turn is
 * refused. How a match ended is read from the specialty in END_MATCH, and what it cost from gains,
 * which counts in stakes.
 */
#include "card_table.h"
#include "server/games/shedding_rules.h"

namespace vemora::server {
namespace {

using enum GameNotifyCode;

// A full hand of thirteen without an ace, a two or the 3s.
const std::string plainHand = "3c 4d 5h 7c 8d 9h Jc Qd Kh Kc 9c 7d 5c";

TEST(SheddingRules, WhatBeatsWhat) {
    // Each row lays the first cards on the second ones, and the flag tells whether they win. The
    // game matters: 7h beats 7d in tienLen, where suits rank, but not in sam.
    const std::tuple<Shedding, const char*, const char*, bool> cases[] = {
        {Shedding::tienLen, "7h", "7d", true},
        {Shedding::sam, "7h", "7d", false},
        {Shedding::tienLen, "2s", "Ah", true},
        {Shedding::tienLen, "9 9", "3s", false},
        {Shedding::tienLen, "4 5 6 7", "3 4 5", false},
        {Shedding::tienLen, "3 3 4 4 5 5", "2h", true},
        {Shedding::tienLen, "3 3 4 4 5 5", "Ah", false},
        {Shedding::tienLen, "3 3 4 4 5 5", "2 2", false},
        {Shedding::tienLen, "3 3 3 3", "2 2", true},
        {Shedding::tienLen, "3 3 3 3", "Q Q K K A A", true},
        {Shedding::tienLen, "3 3 4 4 5 5 6 6", "A A A A", true},
        {Shedding::sam, "3 3 3 3", "2h", true},
        {Shedding::sam, "3 3 3 3", "2 2", false},
        {Shedding::sam, "2 3 4", "A 2 3", true},
        {Shedding::sam, "2 3 4", "3 4 5", false},
    };
    for (const auto& [game, play, table, wins] : cases) {
        // The call to value() throws if judge finds no combination, so both sides of a row must be
        // valid by themselves and a losing row is about strength, not shape.
        EXPECT_EQ(beats(game, judge(game, cards(play)).value(), judge(game, cards(table)).value()), wins)
            << play << " on " << table;
    }
    // A two has no place in a row of pairs.
    EXPECT_FALSE(judge(Shedding::tienLen, cards("2 2 3 3 4 4")));
    // Twelve cards over the eleven ranks from 4 to the ace: the second ace spoils a run that is
    // otherwise unbroken.
    EXPECT_FALSE(judge(Shedding::tienLen, cards("A A 4 5 6 7 8 9 10 J Q K")));
}

TEST(TienLen, RefusesIllegalMovesAndCountsTheCardsLeft) {
    CardTable table("TLMNDL_SOLO", 2);
    table.start({"3s 4s 5s 6s 7s 8s 9s 10s Js Qs 2s 2c 2d", plainHand});
    // Seat 1 does hold the 3c, so the refusal can only come from the turn.
    EXPECT_EQ(table.play(1, "3c"), refused) << "out of turn";
    EXPECT_EQ(table.act(0, RoomAction::PASS_TURN), refused) << "a round must be opened";
    // No card, a card from the other hand, one card named twice, and two cards that form no
    // combination. None of these uses up the turn, as the accepted run shows.
    for (const char* play : {"", "3c", "3s 3s", "3s 5s"}) EXPECT_EQ(table.play(0, play), refused) << play;
    EXPECT_EQ(table.play(0, "3s 4s 5s 6s 7s 8s 9s 10s Js Qs"), accepted);
    EXPECT_EQ(table.play(1, "Kh"), refused) << "does not beat the table";
    EXPECT_EQ(table.act(1, RoomAction::PASS_TURN), accepted);
    // With two players a single pass ends the round, so seat 0 may lead anything again.
    EXPECT_EQ(table.latest(SET_TURN)["newTurn"], true);
    EXPECT_EQ(table.play(0, "2s 2c 2d"), accepted);

    EXPECT_EQ(table.awaitEnd()["specialty"], 0);
    // Seat 1 has not laid a single card, and its hand counts double: 13 cards × 2 = 26 stakes.
    EXPECT_EQ(table.gains(), (Stakes{26, -26}));
    EXPECT_EQ(table.result(1)["chipChange"], -26 * CardTable::stake);
    EXPECT_EQ(table.result(1)["koin"], table[1].account().koin);
    EXPECT_EQ(table.shownCards(1).size(), 13U);
}

TEST(TienLen, ABombOnATwoIsPaidAtOnceAndTheStateSurvivesAReconnect) {
    CardTable table("TLMNDL", 3);
    // Hands may be named in part and are filled up in the deal: seat 0 names nine cards here, yet
    // holds twelve after laying the 2h.
    table.start({"3s 2h 4c 6c 8c 10c Qc Ac 4h", "9s 9c 9d 9h 5s 7s Js Ks", "3c 5c 7c Jc Kc"});
    table.play(0, "2h");
    EXPECT_EQ(table.play(1, "9s 9c 9d 9h"), accepted);
    // Paid while the match is still running. Seat 2 has no share in it, so the notice lists two
    // users, not three.
    EXPECT_EQ(table.gains(), (Stakes{-2, 2, 0}));
    const Value changes = decode(table.latest(NotifyCode::CHIP_CHANGE)["users"]);
    ASSERT_EQ(changes.items().size(), 2U);
    for (const int seat : {0, 1}) {
        const Value change = table.recordOf(table.latest(NotifyCode::CHIP_CHANGE), seat);
        EXPECT_EQ(change["koin"], table[seat].account().koin);
        EXPECT_EQ(change["gold"], table[seat].account().gold) << "Each balance, whatever the table's currency";
    }
    // With seat 2 out of the round, the turn comes back to seat 0, who must answer the nines of
    // seat 1. The state sent on reconnecting has to show just that.
    table.act(2, RoomAction::PASS_TURN);

    const Value state = table.reconnect(0);
    EXPECT_EQ(decode(state["cards"]).items().size(), 12U);
    EXPECT_EQ(state["currTurnUser"], table[0].id());
    EXPECT_EQ(state["lastTurnUser"], table[1].id());
    EXPECT_EQ(state["turnStartTime"], table.now());
    EXPECT_EQ(table.recordOf(state, 1)["remainCardCount"], 9);
    EXPECT_EQ(cardsFrom(table.recordOf(state, 1)["lastPlayedCards"]), cards("9s 9c 9d 9h"));

    table.wait(32'000);
    EXPECT_EQ(decode(table.latest(PASS_TURN)["userId"]), table[0].id()) << "passed for him when his time ran out";
}

TEST(TienLen, FourTwosWinAtTheDeal) {
    CardTable table("TLMNDL_SOLO", 2);
    // The deal alone decides this match, so no move is sent.
    table.start({plainHand, "2s 2c 2d 2h"});
    EXPECT_EQ(table.awaitEnd()["specialty"], 1);
    EXPECT_EQ(decode(table.latest(WHITE_WIN)["cards"]).items().size(), 13U);
    EXPECT_EQ(table.gains(), (Stakes{-26, 26}));
}

// The last winner leads the next match only if he plays in it: back as a watcher, he has no cards to lead with.
TEST(TienLen, ALastWinnerWhoCameBackToWatchDoesNotOpen) {
    CardTable table("TLMN", 3);
    table.start({plainHand, "2s 2c 2d 2h", "4h 6h 7h 8h 9d 10h Jh Qh 5d Ah Ad Ac 3d"});
    table.awaitEnd();
    ASSERT_EQ(table[1].ask(RequestCode::LEAVE_ROOM).result, accepted);
    EXPECT_EQ(table.act(2, RoomAction::SET_READY), accepted);
    EXPECT_EQ(table.act(0, RoomAction::START_MATCH), accepted);
    // Joining after START_MATCH makes him a watcher: the hands are already dealt without him.
    ASSERT_TRUE(table[1].join("TLMN", CardTable::stake).succeeded());

    EXPECT_NE(decode(table.waitFor(SET_TURN)["user"])["id"], table[1].id());
    EXPECT_EQ(table.awaitEnd()["specialty"], 0) << "the match ends by itself";
}

TEST(TienLen, GoingOutWithTheThreeOfSpadesIsToldAfterTheEnd) {
    CardTable table("TLMNDL_SOLO", 2);
    table.start({"3s 4s 5s 6s 7s 8s 9s 10s Js Qs 2s 2c 2d", plainHand});
    // Leading from the 4s keeps the 3s for last: 9 + 3 + 1 = 13 cards.
    table.leadUnopposed(0, {"4s 5s 6s 7s 8s 9s 10s Js Qs", "2s 2c 2d", "3s"});
    EXPECT_EQ(table.awaitEnd()["specialty"], 2);
    EXPECT_TRUE(table.cameInOrder(END_MATCH, DUT_3_BICH));
}

TEST(TienLen, WhoIsLeftWithTheThreeOfSpadesPaysForAll) {
    CardTable table("TLMNDL", 3);
    table.start({"3s 4s 5s 6s 7s 8s 9s 10s Js Qs 2s 2c 3d", "4h 6h 7h 8h 9d 10h Jh Qh 5d Ah Ad Ac 2h", plainHand});
    // Twelve cards go and the 3s stays behind. The 3d is still on the table when seat 1 answers
    // with the 2h.
    table.leadUnopposed(0, {"4s 5s 6s 7s 8s 9s 10s Js Qs", "2s 2c", "3d"});
    table.leadUnopposed(1, {"2h", "Ah Ad Ac", "4h 5d 6h 7h 8h 9d 10h Jh Qh"});
    EXPECT_EQ(table.awaitEnd()["specialty"], 3);
    EXPECT_EQ(table.latest(THOI_3_BICH)["loserId"], table[0].id());
    // Seat 0 pays 1 for its own last card and 26 for the thirteen untouched cards of seat 2, who
    // pays nothing: 27 in all.
    EXPECT_EQ(table.gains(), (Stakes{-27, 27, 0}));
}

TEST(TienLen, ThePlainGameIsPlayedOnForEveryPlace) {
    CardTable table("TLMN", 3);
    table.start({"3s 4s 5s 6s 7s 8s 9s 10s Js Qs 2s 2c 2d", "4h 6h 7h 8h 9d 10h Jh Qh 5d Ah Ad Ac 2h", plainHand});
    table.leadUnopposed(0, {"3s 4s 5s 6s 7s 8s 9s 10s Js Qs", "2s 2c 2d"});
    // Seat 0 is out of cards and cannot lead the round that its twos have won, so the lead falls
    // to the next seat.
    table.passUntilNewRound();
    EXPECT_EQ(decode(table.latest(SET_TURN)["user"])["id"], table[1].id());
    table.leadUnopposed(1, {"2h", "Ah Ad Ac", "4h 5d 6h 7h 8h 9d 10h Jh Qh"});
    EXPECT_EQ(decode(table.awaitEnd()["cards"]).items().size(), 13U);
    EXPECT_EQ(table.result(1)["order"], 1);
    // The last player gets -1 rather than the next number.
    EXPECT_EQ(table.result(2)["order"], -1);
    EXPECT_EQ(table.gains(), (Stakes{1, 0, -1}));
}

// The two hands share no card, so both can be dealt at one table. Neither has a two.
const std::string samHand = "3s 4c 5d 6h 7s 8c 9d Ks Kh Qd";
const std::string otherSamHand = "3c 3d 5s 7h 9s 10c Jd Ah 4h 6s";

TEST(Sam, TheWindowClosesByItselfAndTheLastCardIsCalled) {
    CardTable table("SAM_SOLO", 2);
    table.start({samHand, otherSamHand});
    EXPECT_EQ(table.play(0, "3s"), refused) << "before the first turn";
    // Declining is final: the same seat cannot declare afterwards.
    EXPECT_EQ(table.act(0, RoomAction::CANCEL_TURN), accepted);
    EXPECT_EQ(table.act(0, RoomAction::REQUEST_TURN), refused);
    // Seat 1 has not answered, so the first turn comes when the time to declare runs out. From
    // then on its request is refused too.
    table.waitFor(SET_TURN);
    EXPECT_EQ(table.act(1, RoomAction::REQUEST_TURN), refused);

    table.leadUnopposed(0, {"3s 4c 5d 6h 7s 8c 9d", "Ks Kh", "Qd"});
    // The alert is due once the kings are gone and the Qd is the last card.
    EXPECT_EQ(table.latest(RED_ALERT)["userId"], table[0].id());
    EXPECT_EQ(table.awaitEnd()["specialty"], 0);
    // Ten untouched cards cost 15 stakes here.
    EXPECT_EQ(table.gains(), (Stakes{15, -15}));
}

TEST(Sam, ADeclarerWinsAllOrPaysWhoeverStopsHim) {
    for (const bool isStopped : {false, true}) {
        CardTable table("SAM_SOLO", 2);
        table.start({otherSamHand, samHand});
        EXPECT_EQ(table.act(1, RoomAction::REQUEST_TURN), accepted);
        if (isStopped) {
            table.play(1, "Qd");
            // One beaten play is enough to stop the declarer: the Ah on his first card ends the
            // match, and he pays 20 instead of winning 20.
            table.play(0, "Ah");
        } else {
            table.leadUnopposed(1, {"3s 4c 5d 6h 7s 8c 9d", "Ks Kh", "Qd"});
        }
        EXPECT_EQ(table.awaitEnd()["specialty"], isStopped ? 2 : 3);
        EXPECT_EQ(table.gains(), (isStopped ? Stakes{20, -20} : Stakes{-20, 20}));
    }
}

TEST(Sam, GoingOutWithATwoIsPunished) {
    CardTable table("SAM_SOLO", 2);
    table.start({"3s 4c 5d 6h 7s 8c 9d Ks Kh 2d", otherSamHand});
    table.waitFor(SET_TURN);
    // He gets rid of all ten cards but ends on the 2d, so the winner pays the 10 stakes.
    table.leadUnopposed(0, {"3s 4c 5d 6h 7s 8c 9d", "Ks Kh", "2d"});
    EXPECT_EQ(table.awaitEnd()["specialty"], 5);
    EXPECT_EQ(table.gains(), (Stakes{-10, 10}));
}

TEST(Sam, LettingTheLastCardOutIsPunished) {
    CardTable table("SAM_SOLO", 2);
    table.start({"3s 4c 5d 6h 7s 8c 9d 10s Qd Kh", otherSamHand});
    table.waitFor(SET_TURN);
    table.leadUnopposed(0, {"3s 4c 5d 6h 7s 8c 9d 10s", "Qd"});
    // The Ah takes the round from the Qd, and the 5s then opens a new one. The best single card
    // left to seat 1 is the Jd.
    table.leadUnopposed(1, {"Ah", "5s"});
    EXPECT_EQ(table.play(0, "Kh"), accepted);
    EXPECT_EQ(table.awaitEnd()["specialty"], 0) << "he had nothing left to stop a king";

    table.start({"3s 4c 5d 6h 7s 8c 9d 10s 4s Kh", otherSamHand});
    table.waitFor(SET_TURN);
    table.leadUnopposed(0, {"3s 4c 5d 6h 7s 8c 9d 10s", "4s"});
    // The 5s is enough to beat the 4s, but seat 1 still holds the Ah, which would have kept the Kh
    // from going out. That makes the difference between specialty 4 and 0.
    table.play(1, "5s");
    table.play(0, "Kh");
    EXPECT_EQ(table.awaitEnd()["specialty"], 4);
}

}  // namespace
}  // namespace vemora::server
