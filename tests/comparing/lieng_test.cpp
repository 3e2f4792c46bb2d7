/*
 * Plays whole matches of one betting game against a scripted server and compares the screen, the
 * sent requests and both sides' balances. A test seats players, deals fixed hands, acts for the
 * client through taps and for the others through their scripted players, then waits for the table
 * to rest. Some tests inject server notices directly, to reach moments that ordinary play would
 * seldom produce.
 */
#include "comparing_test.h"

namespace vemora {
namespace {

class Lieng : public ComparingTest {
protected:
    // Works only on the player's own turn, since the panel opens from the raise button. The share
    // is a position on the slider, not an amount.
    void raise(double share) {
        tapText("Tố");
        step(panelTime);
        slideTo(share);
        tapText("Xong");
        step(panelTime);
    }
    void giveTurn(std::size_t index, Money maxBet) { notify(Notice::SET_TURN, about(index).set("maxBet", maxBet)); }
    void awaitEnd() {
        ASSERT_TRUE(waitFor([&] { return isWaiting(); }, 60'000));
    }
};

TEST_F(Lieng, AllInMakesASidePotAndEachPotGoesToItsTaker) {
    server.makeAccount("bobby").koin = 10'000;
    sitDown("LIENG", {.bots = 0});
    auto& bob = admit("bobby");
    auto& carol = admit("carol");
    // Cut after bob is seated and before the ante of 1000, so he has 2000 left and can meet only
    // part of the raise.
    bob.account().koin = 3000;
    const Money before = account().koin;
    startMatch({"Js Qh Kd", "9s 9h 9d", "2s 2h 4d"});
    EXPECT_TRUE(hasImage("efx_lieng"));
    EXPECT_EQ(seat(3).betGroup().bet(), 1000);
    shot("comparing/lieng_turn");

    // With antes, alice and carol each put in 7000 and bob 3000. The main pot is 3 x 3000 = 9000,
    // and the side pot 2 x 4000 = 8000.
    raise(0.55);
    EXPECT_EQ(lastSent(Action::USER_RAISE)["bet"], Value(6000));
    EXPECT_TRUE(hasText("Tố thêm 6.000 Xu") && hasImage("efx_to"));
    EXPECT_FALSE(hasText("Theo"));
    bob.act(Action::USER_CALL);
    carol.act(Action::USER_CALL);
    step(900);
    EXPECT_TRUE(hasImage("efx_xalang") && hasImage("efx_theo") && hasText("Theo 2.000 Xu"));
    shot("comparing/lieng_bets");

    ASSERT_TRUE(waitForText("9K"));
    EXPECT_TRUE(hasText("8K"));
    EXPECT_TRUE(seat(1).betGroup().chipImage().empty());
    step(500);
    shot("comparing/lieng_pots");
    awaitEnd();
    EXPECT_EQ(facesUp(), 9);
    EXPECT_TRUE(hasImage("efx_sap") && hasImage("char_8"));
    // Alice staked 7000 and takes the side pot of 8000, hence 1000 more than before the ante.
    // Bob's three nines take the main pot.
    EXPECT_EQ(app.player.koin, before + 1000);
    EXPECT_EQ(seat(2).chipValue(), 9000);

    step(1600);
    EXPECT_EQ(countImage("chip_5000"), 1) << "The main pot has arrived, and the side pot still waits";
    shot("comparing/lieng_showdown");
    step(1000);
    EXPECT_FALSE(hasImage("chip_5000") || hasText("8K"));
}

TEST_F(Lieng, FoldTurnsTheHandOverAndALoneWinnerShowsNothing) {
    sitDown("LIENG", {.bots = 0});
    admit("bobby");
    // 2 + 3 + 5 = 10, which counts as 0 points.
    startMatch({"2s 3h 5d", "9s 9h 9d"});
    EXPECT_TRUE(hasImage("char_0_2")) << "0 is a point like any other";
    tapText("Úp");
    step(500);
    EXPECT_TRUE(hasImage("efx_upbai"));
    EXPECT_FALSE(hasImage("char_0_2"));
    EXPECT_EQ(countImage("card_0_4"), 3);
    awaitEnd();
    EXPECT_EQ(facesUp(), 0);
    EXPECT_TRUE(hasText("Bắt đầu"));
}

TEST_F(Lieng, RaiseIsSentOnceAndNeverAfterTheTurnHasGone) {
    sitDown("LIENG", {.bots = 0});
    admit("bobby");
    startMatch();
    // Each of these notices means that the turn is over, so each must cancel a raise already
    // confirmed but not yet sent.
    const std::function<void()> interruptions[]{
        [&] { giveTurn(2, 1); },
        [&] { notify(Notice::USER_CALL, about(1)); },
        [&] {
            notify(Notice::CALCULATE_POT, Value::object({{"pots", "[]"}}));
        },
        [&] {
            notify(Notice::END_MATCH, Value::object({{"specialty", 1}}));
        },
    };
    for (const auto& interrupt : interruptions) {
        tapText("Tố");
        step(panelTime);
        tapText("Xong");
        // No time may pass between the tap and the notice, or the raise would go out first.
        interrupt();
        step(panelTime);
        EXPECT_EQ(sent(Action::USER_RAISE), 0);
        // Hands the turn back, so that the next pass finds the raise button again.
        giveTurn(1, 1);
    }
    refuse(Action::USER_RAISE, net::GameResult::INVALID_MAX_BET);
    tapText("Tố");
    step(panelTime);
    tapText("Xong");
    tapText("Xong");
    EXPECT_TRUE(waitForText("Tiền tố đã đạt mức tối đa. Không thể tố thêm!!! "));
    step(panelTime);
    EXPECT_EQ(sent(Action::USER_RAISE), 1);

    // With a maximum of 0 nothing can be raised, but calling and folding stay on offer.
    giveTurn(1, 0);
    EXPECT_TRUE(hasText("Theo") && hasText("Úp"));
    EXPECT_FALSE(hasText("Tố"));
}

TEST_F(Lieng, FoldOfAMatchThatNeverEndedIsForgottenAtTheNextDeal) {
    sitDown("LIENG", {.bots = 0});
    auto& bob = admit("bobby");
    // Marks seat 2 as folded before any deal. Were the mark kept, bob's three nines would not be
    // announced at the end.
    notify(Notice::USER_FOLD, about(2));
    startMatch({"2s 3h 5d", "9s 9h 9d"});
    tapText("Theo");
    step(100);
    bob.act(Action::USER_CALL);
    awaitEnd();
    EXPECT_TRUE(hasImage("efx_sap"));
}

TEST_F(Lieng, FullTablePlaysOnAfterACutConnection) {
    sitDown("LIENG", {.bots = 8});
    step(3100);
    startMatch(
        {"Js Qh Qd", "As 2h 6d", "2s 3h 3d", "4s 5s 6s", "7s 7h 7d", "Ks 9h 10d", "Kh 8h 10c", "Ac Kc 8c", "Jh Kd 9c"});
    cutAndReconnect();
    EXPECT_EQ(facesUp(), 3);
    // The number of turns depends on the bots, so each pass waits for either a turn or the end,
    // and looks again before tapping.
    while (!isWaiting()) {
        ASSERT_TRUE(waitFor([&] { return isWaiting() || hasText("Theo"); }, 30'000));
        if (!isWaiting()) tapText("Theo");
        step(1100);
    }
    EXPECT_EQ(app.player.koin, account().koin);
    step(4200);
    // Nine players with three cards each; after the reconnect only the player's own three were up.
    EXPECT_EQ(facesUp(), 27);
    shot("comparing/lieng_full_table");
}

}  // namespace
}  // namespace vemora
