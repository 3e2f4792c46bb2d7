/*
 * Plays Phỏm through the table screen against Bob, a scripted opponent, and checks the buttons,
 * the cards on the table and the requests sent. Most steps go through the buttons, while Bob's
 * moves and some notices are injected directly. The count of sent requests is what tells a move
 * stopped by the screen from one that reached the server. Several tests start from the last turn,
 * when melds may be laid and cards attached to them.
 */
#include "phom_test.h"
#include "screens/shedding/phom/choices.h"

namespace vemora {
namespace {

using shedding::GroupingChoice;
using shedding::MeldChoice;

// The 6s fits both the run 3s 4s 5s and the three sixes, so it can raise the question of which
// meld it joins. Ac and 9d fit neither.
constexpr char twoMeldsAndASixForBoth[] = "3s 4s 5s 6c 6d 6h 6s Ac 9d";

TEST_F(Phom, AWholeMatchFromTheDealToThePlaces) {
    reachLastTurn(twoMeldsAndASixForBoth);
    const Money before = app.player.koin;
    EXPECT_THAT(buttons(), ElementsAre("Đánh bài", "Hạ phỏm", "Gửi bài"));
    EXPECT_THAT(table().hand.selectedValues(), UnorderedElementsAreArray(cards("3s 4s 5s 6s 6c 6d 6h")));
    EXPECT_EQ(banner(1), "chot");
    EXPECT_THAT(handOverTable(), IsEmpty()) << "The cards that she lifts leave her row above them whole";
    shot("shedding/phom_last_turn");

    // The 6s is left out on purpose, to be attached afterwards.
    selectOnly("3s 4s 5s 6c 6d 6h");
    press("Hạ phỏm");
    select("6s");
    press("Gửi bài");
    // Two melds would take the 6s, so the screen asks first and sends nothing until one is tapped.
    EXPECT_EQ(sent(RoomAction::ATTACH_CARD_TO_SUITE), 0);
    shot("shedding/phom_attach_choice");
    const std::vector<shedding::Meld*> laid = findAll<shedding::Meld>();
    ASSERT_EQ(laid.size(), 2U);
    EXPECT_TRUE(laid[0]->stageBounds().intersection(laid[1]->stageBounds()).isEmpty()) << "Each can be told apart";
    // Picks the sixes, which is why the run stays at three cards below.
    tapImage("card_6_4");
    step(timeToRest);
    EXPECT_THAT(findAll<MeldChoice>(), IsEmpty());
    EXPECT_THAT(melds(), ElementsAre(cards("3s 4s 5s"), cards("6s 6c 6d 6h")));
    play("Qd");
    EXPECT_THAT(buttons(), ElementsAre("Xếp bài"));

    bobDoes(RoomAction::CALL_CARD);
    bobDoes(RoomAction::SUBMIT_SUITE, Value::object({{"suites", Value::array({cardList("8c 8d 8h")})}}));
    // The meld is named by its owner and its present cards. The 2s fits because the run still
    // begins at the 3s.
    bobDoes(RoomAction::ATTACH_CARD_TO_SUITE,
            Value::object({{"suite", about(1).set("cards", cardList("3s 4s 5s"))}, {"cards", cardList("2s")}}));
    EXPECT_LT(lying("2s").x, lying("3s").x) << "An attached card takes its place by rank";
    bobPlays("Qh");
    step(1000);
    EXPECT_EQ((Names{banner(1), banner(2)}), (Names{"0", "1"}));
    EXPECT_EQ(lying("Jc").y, std::lround(seat(2).avatarBox().bottom + 120));
    EXPECT_EQ(app.player.koin, before + 1000);
    EXPECT_THAT(buttons(), IsEmpty());
    shot("shedding/phom_places");

    // Bob has to be ready again before another match can start.
    bob->act(RoomAction::SET_READY);
    startMatch({"3s 3c", "4s 4c"});
    EXPECT_THAT(lying(), IsEmpty());
    EXPECT_THAT(buttons(), ElementsAre("Đánh bài", "Xếp bài"));
}

TEST_F(Phom, ADiscardIsOneCardAfterADrawOrATake) {
    // The first card of the pile is her tenth, so she opens with a discard: the 7c is hers. Bob
    // draws from what follows.
    deal("3s 4s 8c 8d 8h Ac 2d Jd 9c", "5s 7h 7d Ah 2c 4d 10h Jc 9s", "7c Kc Kd");
    play("");
    play("7c Jd");
    EXPECT_EQ(countText(invalidPlay), 2);
    EXPECT_EQ(sent(RoomAction::SUBMIT_TURN), 0);
    // The two cards of the refused play are still selected, so tapping the Jd again drops it from
    // the selection and the 7c is discarded.
    play("Jd");
    bobDoes(RoomAction::TAKE_CARD);
    EXPECT_TRUE(lying("7c").isGreen);
    EXPECT_EQ(lying("7c").y, std::lround(seat(2).avatarBox().bottom + 20));

    // The 5s completes 3s 4s in her hand, so she may take it.
    bobPlays("5s");
    EXPECT_THAT(buttons(), ElementsAre("Bốc bài", "Xếp bài", "Ăn bài"));
    press("Ăn bài");
    EXPECT_THAT(buttons(), ElementsAre("Đánh bài", "Xếp bài"));
    EXPECT_EQ(hand().size(), 10U);
    EXPECT_TRUE(table().hand.find(card_text::oneCard("5s"))->cardBorderGreen.isVisible);
    // The 7c that Bob took is still shown, while the 5s has moved into her hand.
    EXPECT_EQ(lying().size(), 1U);
    EXPECT_EQ(countImage("char_minus") + countImage("char_minus_2"), 1) << "A new amount replaces the last";
    shot("shedding/phom_taken");
    play("5s");
    // The one request counted is the earlier discard of the 7c.
    EXPECT_EQ(sent(RoomAction::SUBMIT_TURN), 1) << "A taken card stays";

    selectOnly("Jd");
    server.network.force(move(RoomAction::SUBMIT_TURN), net::GameResult::TAKE_CARD_FIRST);
    press("Đánh bài");
    EXPECT_TRUE(hasText("bạn phải rút bài hoặc ăn bài trước khi đánh!"));
    // The forced answer held for one request only, so the same discard now goes through.
    press("Đánh bài");
    drawAndDiscard({"Kc"});
    press("Ăn bài");
    EXPECT_TRUE(hasText("bài ăn không hợp lệ"));
    server.network.force(move(RoomAction::CALL_CARD), ResultCode::BAD_REQUEST);
    press("Bốc bài");
    EXPECT_THAT(buttons(), ElementsAre("Đánh bài", "Xếp bài"));
}

TEST_F(Phom, TheTakeWaitsForTheDiscardToLandAndForNothingElse) {
    deal("3s 4s 8c 8d 8h Ac 2d Jd 9c", "Qs 7h 7d Ah 2c 4d 10h Jc 9s", "Ks Kc");
    play("Ks");
    bobDoes(RoomAction::CALL_CARD);
    // Sent without the wait that lets a move settle, so the button appears while the Kc is still
    // on its way.
    bob->act(RoomAction::SUBMIT_TURN, Value::object({{"cards", cardList("Kc")}}));
    ASSERT_TRUE(waitForText("Ăn bài"));
    press("Ăn bài");
    EXPECT_EQ(sent(RoomAction::TAKE_CARD), 0);

    notify(GameNotifyCode::SET_TURN, about(1));
    press("Ăn bài");
    // Kc completes nothing in her hand. The count shows that the request left the screen, not that
    // the take succeeded.
    EXPECT_EQ(sent(RoomAction::TAKE_CARD), 1) << "after a late turn notice";

    notify(GameNotifyCode::SUBMIT_TURN, about(2).set("playedCards", "[]"));
    table().getCurrentRoomInfo();
    step(100);
    press("Ăn bài");
    EXPECT_EQ(sent(RoomAction::TAKE_CARD), 2) << "after a resynchronisation";
}

TEST_F(Phom, ArrangingAlternatesFromTableToTable) {
    const std::string mine = "4s 5s 6s 6c 6d Ac 9h Jd Kh";
    sitWithBob("PHOM_SOLO");
    fixDeal({mine, "7s 7c"}, "Qc");
    tapText("Bắt đầu");
    step(500);
    press("Xếp bài");
    // The cards keep the order of the deal, with the Qc, her tenth, at the end.
    EXPECT_EQ(hand(), cards(mine + " Qc")) << "Not during the deal";
    // Arranges the hand and returns its three leftmost cards. The check on x ties the order of the
    // list to what is seen on the screen.
    const auto firstMeld = [this] {
        press("Xếp bài");
        const Cards held = hand();
        EXPECT_TRUE(std::ranges::is_sorted(table().hand.cards(), {}, &table::Card::x));
        return Cards(held.begin(), held.begin() + 3);
    };
    // The 6s can go with the other sixes or with 4s 5s, and only one of the two melds can have it.
    // The next table must prefer the other.
    EXPECT_EQ(firstMeld(), cards("6s 6c 6d"));

    // Copied because table() refers to another scene once this one is left.
    const TableSceneParams entry = table().entry;
    open(routes::main_game);
    open(routes::ingame(entry));
    notify(net::NotifyCode::START_MATCH, Value::object({{"cards", cardList(mine)}}));
    step(1700);
    EXPECT_EQ(firstMeld(), cards("4s 5s 6s"));
}

TEST_F(Phom, NineCardsInMeldsOfferAUWithTheChoiceOfGroupings) {
    // The 6d is third in the pile, after her tenth card and the card Bob draws. With it she holds
    // 4, 5 and 6 in three suits, which group into three runs or three sets; the Jh is left over.
    deal("4s 5s 6s 4c 5c 6c 4d 5d Jh", "8c 8d 9h 2s Ah 2c 10h Jc Qs", "Ks Kc 6d");
    play("Ks");
    drawAndDiscard({"Kc"});
    press("Bốc bài");
    EXPECT_EQ(table().hand.selected().size(), 9U);
    // The card just drawn is raised like the rest of its meld.
    EXPECT_EQ(table().hand.find(card_text::oneCard("6d"))->y, table().hand.find(card_text::oneCard("4s"))->y);

    press("Hạ phỏm");
    shot("shedding/phom_groupings");
    // A tap beside the choice closes it without laying anything.
    tap({30, 400});
    EXPECT_THAT(findAll<GroupingChoice>(), IsEmpty());
    EXPECT_EQ(sent(RoomAction::SUBMIT_SUITE), 0);

    press("Hạ phỏm");
    // Picks the grouping by rank, as the melds below show.
    tap({CX, CY + 97});
    step(1900);
    EXPECT_THAT(melds(), ElementsAre(cards("4s 4c 4d"), cards("5s 5c 5d"), cards("6s 6c 6d")));
    EXPECT_EQ(banner(1), "u");
    EXPECT_TRUE(hasImage("efx_spec_u"));
    shot("shedding/phom_u");
}

TEST_F(Phom, WhatCannotBeLaidOrAttachedIsNotSent) {
    reachLastTurn(twoMeldsAndASixForBoth);
    const auto refuses = [this](const char* selection, const char* button, const char* toast) {
        selectOnly(selection);
        press(button);
        EXPECT_TRUE(hasText(toast)) << toast;
    };
    refuses("", "Hạ phỏm", "phỏm không hợp lệ!");
    // The run alone would do, but the 9d belongs to no meld and spoils the whole selection.
    refuses("3s 4s 5s 9d", "Hạ phỏm", "phỏm không hợp lệ! Vui lòng thử hạ từng phỏm một!");
    refuses("6s", "Gửi bài", "phải hạ phỏm trước mới có thẻ gửi!");
    EXPECT_EQ(sent(RoomAction::SUBMIT_SUITE), 0);

    selectOnly("3s 4s 5s");
    press("Hạ phỏm");
    refuses("", "Gửi bài", "vui lòng chọn bài để gửi vào phỏm!");
    // Marked as taken by hand, so that the test needs no take from Bob.
    table().hand.find(card_text::oneCard("6c"))->eaten = true;
    refuses("6c", "Gửi bài", "bài gửi không hợp lệ!");
    selectOnly("9d");
    press("Gửi bài");
    EXPECT_EQ(sent(RoomAction::ATTACH_CARD_TO_SUITE), 0);

    // Only the run has been laid this time, so the 6s has a single place to go.
    selectOnly("6s");
    press("Gửi bài");
    EXPECT_THAT(melds(), ElementsAre(cards("3s 4s 5s 6s"))) << "One meld fits, so nothing is asked";
}

TEST_F(Phom, TheChoiceOfAMeldDoesNotOutstayItsMoment) {
    reachLastTurn(twoMeldsAndASixForBoth);
    selectOnly("3s 4s 5s 6c 6d 6h");
    press("Hạ phỏm");
    select("6s");
    // The end of the match comes last, since the two rounds before it need the match to go on.
    const std::function<void()> interruptions[]{
        [&] { notify(GameNotifyCode::SET_TURN, about(1).set("newTurn", true)); },
        [&] { table().getCurrentRoomInfo(); },
        [&] {
            notify(GameNotifyCode::END_MATCH, Value::object({{"users", "[]"}, {"specialty", 6}}));
        },
    };
    for (const auto& interrupt : interruptions) {
        press("Gửi bài");
        // A second press must not open a second choice.
        press("Gửi bài");
        ASSERT_EQ(findAll<MeldChoice>().size(), 1U);
        interrupt();
        step(timeToRest);
        EXPECT_THAT(findAll<MeldChoice>(), IsEmpty());
        EXPECT_EQ(melds().size(), 2U);
        // Taps where the answer would have been given: with the choice gone, this must not attach
        // the 6s.
        tapImage("card_6_4");
        step(100);
        EXPECT_EQ(sent(RoomAction::ATTACH_CARD_TO_SUITE), 0);
    }
}

TEST_F(Phom, AMatchThatEndedDuringTheBreakLeavesNothingOpen) {
    reachLastTurn(twoMeldsAndASixForBoth);
    selectOnly("3s 4s 5s 6c 6d 6h");
    press("Hạ phỏm");
    select("6s");
    press("Gửi bài");
    ASSERT_EQ(findAll<MeldChoice>().size(), 1U);
    missTheEnd();
    // Makes sure that the screen still has the old balance, or the comparison after the return
    // would prove nothing.
    ASSERT_NE(app.player.koin, account().koin);
    cutAndReturn();
    EXPECT_THAT(findAll<MeldChoice>(), IsEmpty());
    EXPECT_EQ(banner(1), "");
    EXPECT_EQ(app.player.koin, account().koin);
    EXPECT_TRUE(hasText("Bắt đầu"));
}

TEST_F(Phom, AUIsOfferedAgainAfterAReconnect) {
    // She draws the Kd, which completes Jd Qd and puts nine cards in melds. They group in one way
    // only, so laying them asks nothing.
    deal("4s 5s 6s 9c 9d 9h Jd Qd 2h", "8c 8d 3h 2s Ah 2c 10h Jc Qs", "Ks Kc Kd");
    play("Ks");
    drawAndDiscard({"Kc"});
    press("Bốc bài");
    cutAndReturn();
    press("Hạ phỏm");
    step(800);
    EXPECT_EQ(banner(1), "u");
}

}  // namespace
}  // namespace vemora
