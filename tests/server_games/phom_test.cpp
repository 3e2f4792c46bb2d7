/*
 * Plays PHOM matches card by card from fixed hands and checks which moves are allowed and who
 * pays. A turn is a draw with CALL_CARD or a take of the previous discard with TAKE_CARD, then a
 * discard; the opener starts with ten cards and skips the first step. The order of the stock text
 * decides who draws what, so one draw more or less shifts the cards that follow. How a match ended
 * is read from specialty, the payments from gains.
 */
#include "card_table.h"

namespace vemora::server {
namespace {

using enum GameNotifyCode;

// The target meld is named by its owner and by the cards it holds before the addition.
ResultCode attach(CardTable& table, int seat, const std::string& added, int owner, const std::string& meld) {
    const Value suite = Value::object({{"userId", table[owner].id()}, {"cards", toValue(cards(meld))}});
    return table.act(seat, RoomAction::ATTACH_CARD_TO_SUITE,
                     Value::object({{"suite", suite}, {"cards", toValue(cards(added))}}));
}

void drawAndDiscard(CardTable& table, int seat, const std::string& card) {
    EXPECT_EQ(table.act(seat, RoomAction::CALL_CARD), accepted);
    EXPECT_EQ(table.play(seat, card), accepted) << card;
}

TEST(Phom, DrawLayAttachAndCountThePoints) {
    CardTable table("PHOM_SOLO", 2);
    // The opener's tenth card is the first of the stock.
    table.start({"3s 4s 5s Ac 2d 7h 9c Jd Qh", "8c 8d 8h 6s Ah 2c 4d 10h Qc"}, "Ks Kc Kd Kh Js Jc Jh Qs");
    EXPECT_EQ(table.latest(SET_TURN)["newTurn"], true);
    // The opener already holds ten cards and must discard; seat 1, with nine, has to draw or take
    // first.
    EXPECT_EQ(table.act(0, RoomAction::CALL_CARD), refused);
    EXPECT_EQ(table.submitSuites(0, {"3s 4s 5s"}), refused) << "before the last turn";
    EXPECT_EQ(table.play(0, "Ks"), accepted);
    EXPECT_EQ(table.play(1, "Qc"), GameResult::TAKE_CARD_FIRST);
    // Seat 1 holds no king and neither Qs nor Js, so Ks would complete no meld.
    EXPECT_EQ(table.act(1, RoomAction::TAKE_CARD), GameResult::CANNOT_TAKE_CARD);
    drawAndDiscard(table, 1, "Kc");
    EXPECT_EQ(decode(table[1].latest(USER_GET_CARD)["card"]), toValue(oneCard("Kc")));
    // The other seat learns that a card was drawn, but not which.
    EXPECT_FALSE(table[0].latest(USER_GET_CARD).contains("card"));
    int seat = 0;
    // The seats alternate and throw the card they have just drawn, so both hands stay as dealt.
    // After this both have three discards, and the key turn comes.
    for (const char* card : {"Kd", "Kh", "Js", "Jc"}) drawAndDiscard(table, seat++ % 2, card);

    EXPECT_EQ(table.latest(SET_TURN)["keyTurn"], true);
    table.act(0, RoomAction::CALL_CARD);
    EXPECT_EQ(table.latest(SET_SUBMIT_SUITE)["userId"], table[0].id());
    EXPECT_EQ(table.submitSuites(0, {"3s 4s Ac"}), refused);
    EXPECT_EQ(table.submitSuites(0, {"3s 4s 5s", "3s 4s 5s"}), refused);
    EXPECT_EQ(table.submitSuites(0, {"3s 4s 5s"}), accepted);
    table.play(0, "Jh");
    table.act(1, RoomAction::CALL_CARD);
    EXPECT_EQ(attach(table, 1, "6s", 0, "3s 4s 5s"), refused) << "before laying";
    table.submitSuites(1, {"8c 8d 8h"});
    // A club cannot extend a run of spades; 6s can, and the laid meld grows to four cards.
    EXPECT_EQ(attach(table, 1, "2c", 0, "3s 4s 5s"), refused);
    EXPECT_EQ(attach(table, 1, "6s", 0, "3s 4s 5s"), accepted);

    const Value opener = table.recordOf(table.reconnect(1), 0);
    EXPECT_EQ(cardsFrom(opener["properties"]["suites"].at(0)), cards("3s 4s 5s 6s"));
    EXPECT_EQ(cardsFrom(opener["playedCards"]), cards("Ks Kd Js Jh"));

    table.play(1, "Qs");
    EXPECT_EQ(table.awaitEnd()["specialty"], 6);
    EXPECT_EQ(table.result(0)["properties"]["suite_count"], 1);
    // Cards outside melds count by rank: seat 0 is left with A 2 7 9 J Q, 42 points, and seat 1
    // with A 2 4 10 Q, 29 once 6s is attached. The lower sum wins the stake.
    EXPECT_EQ(table.gains(), (Stakes{-1, 1}));
}

TEST(Phom, ATakeShiftsTheDiscardsAndBindsItsMeld) {
    CardTable table("PHOM", 3);
    table.start({"3s 4s Ac 2d 7h 9c Jd Qh Kd", "5h 6h Ah 2c 4d 10h Qc 9s Js", "5c 5d As 2h 7d 8c 10c Qd Kh"}, "Ks Kc");
    table.play(0, "Ks");
    drawAndDiscard(table, 1, "5h");
    EXPECT_EQ(table.act(2, RoomAction::TAKE_CARD), accepted);
    EXPECT_TRUE(table.cameInOrder(USER_TAKE_CARD, CARDS_CHANGE));
    // With 5h taken from in front of seat 1, the opener's Ks moves over in its place.
    EXPECT_EQ(cardsFrom(table.recordOf(table.latest(CARDS_CHANGE), 0)["playedCards"]), Cards{});
    EXPECT_EQ(cardsFrom(table.recordOf(table.latest(CARDS_CHANGE), 1)["playedCards"]), cards("Ks"));
    // A taken card is paid for at once, here with one stake from the seat that discarded it.
    EXPECT_EQ(table.gains(), (Stakes{0, -1, 1}));
    EXPECT_EQ(table.play(2, "5h"), refused) << "the taken card";
    // In this hand 5h makes a meld only with 5c and 5d, so both are bound to it.
    EXPECT_EQ(table.play(2, "5c"), refused) << "a card that its meld needs";
    EXPECT_EQ(table.play(2, "Kh"), accepted);

    table.awaitEnd();
    EXPECT_EQ(table[0].notified(SUBMIT_TURN).size(), 13U) << "twelve discards lie on the table, and one was taken";
    // The stock text names just two cards, so what seat 2 draws later may give it more melds than
    // the one it took for.
    EXPECT_GE(numberOf(table.result(2)["properties"], "suite_count"), 1);
}

TEST(Phom, NineCardsInMeldsEndTheMatchAtAnyTurn) {
    for (const bool isWhole : {false, true}) {
        CardTable table("PHOM_SOLO", 2);
        table.start({"Ac 2d 7h 9c Jd Qh Kd 10c 4h", std::string("3s 4s 5s 8c 8d 8h Js Qs ") + (isWhole ? "6s" : "Ah")},
                    "Kc Ks");
        table.play(0, "Kc");
        table.act(1, RoomAction::CALL_CARD);
        // Seat 1 has drawn Ks, which completes Js Qs. With Ah in hand nine of ten cards are in
        // melds, which pays 5; with 6s the run takes a fourth card, nothing is left over, and it
        // pays 10.
        EXPECT_EQ(table.submitSuites(1, {isWhole ? "3s 4s 5s 6s" : "3s 4s 5s", "8c 8d 8h", "Js Qs Ks"}), accepted);
        EXPECT_EQ(table.awaitEnd()["specialty"], isWhole ? 5 : 4);
        EXPECT_EQ(table.gains()[1], isWhole ? 10 : 5);
    }
}

TEST(Phom, WhoTookAKeyCardPaysForAUThatFollows) {
    CardTable table("PHOM_SOLO", 2);
    table.start({"3s 4s 5s 8c 8d 8h Ks Kc Ah", "6c 6d Ac 2d 4h 9s 10d Qh Jc"}, "Qs Qc Qd Js Jd Jh 6h Kd");
    table.play(0, "Qs");
    int seat = 1;
    for (const char* card : {"Qc", "Qd", "Js", "Jd", "Jh", "6h"}) drawAndDiscard(table, seat++ % 2, card);
    // 6h is the opener's fourth discard, after Qs, Qd and Jd, which makes it the key card.
    EXPECT_EQ(table.act(1, RoomAction::TAKE_CARD), accepted);
    EXPECT_EQ(table.play(1, "Qh"), accepted);
    EXPECT_EQ(decode(table.latest(USER_SUBMIT_SUITE)["suites"]).at(0), toValue(cards("6c 6d 6h"))) << "laid for him";

    EXPECT_EQ(table.act(0, RoomAction::CALL_CARD), accepted) << "robbed of his fourth discard, he has another turn";
    table.submitSuites(0, {"3s 4s 5s", "8c 8d 8h", "Ks Kc Kd"});
    EXPECT_EQ(table.awaitEnd()["specialty"], 4);
    EXPECT_TRUE(table.cameInOrder(U_K, END_MATCH));
    EXPECT_EQ(table.result(1)["properties"]["punished_uhhhh"], true);
    // The key card brought seat 1 four stakes, and nine cards in melds then cost it five, which
    // leaves 1. With two players the sums cannot show who is made to pay, so the flag is checked
    // as well.
    EXPECT_EQ(table.gains(), (Stakes{1, -1}));
}

TEST(Phom, WhoFeedsThreeCardsPaysForEverybody) {
    CardTable table("PHOM", 3);
    table.start({"5s 8h Ks Ac 2d 7c 9d 4h 6d", "3s 4s 8c 8d Js Qs Ah 2c 4d", "5c 5d As 2h 7d 9h 10c Qd Kh"},
                "Kc Jc Jd Jh 10h");
    for (const auto& [fed, spare] : {std::pair("5s", "Ah"), {"8h", "2c"}}) {
        // Not accepted in the first pass, since the opener already has ten cards; in the second it
        // draws Jd.
        table.act(0, RoomAction::CALL_CARD);
        table.play(0, fed);
        EXPECT_EQ(table.act(1, RoomAction::TAKE_CARD), accepted);
        table.play(1, spare);
        // Comparing with a std::string compares the texts; two char pointers would be compared by
        // address.
        drawAndDiscard(table, 2, fed == std::string("5s") ? "Kh" : "Qd");
    }
    drawAndDiscard(table, 0, "Ks");
    table.act(1, RoomAction::TAKE_CARD);
    EXPECT_EQ(table.submitSuites(1, {"3s 4s 5s", "8c 8d 8h", "Js Qs Ks"}), accepted);
    EXPECT_EQ(table.awaitEnd()["specialty"], 3);
    // Seat 0 fed 5s, 8h and Ks and pays the whole 13; seat 2 fed nothing and stays at 0.
    EXPECT_EQ(table.gains(), (Stakes{-13, 13, 0}));
}

TEST(Phom, AHandWithoutPartnersWinsAtTheDeal) {
    CardTable table("PHOM_SOLO", 2);
    // In seat 1's hand no rank occurs twice, and cards of one suit are three ranks apart (A 4 7 10
    // and 2 5 8 J), so no two could share a meld. The pair of threes keeps seat 0 from having such
    // a hand too.
    table.start({"3s 3c", "As 4s 7s 10s 2c 5c 8c Jc 6d"});
    EXPECT_EQ(table.awaitEnd()["specialty"], 7);
    EXPECT_TRUE(table.cameInOrder(WHITE_WIN, END_MATCH));
    EXPECT_EQ(table.gains(), (Stakes{-5, 5}));
}

}  // namespace
}  // namespace vemora::server
