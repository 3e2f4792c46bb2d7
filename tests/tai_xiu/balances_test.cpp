/*
 * Plays rounds of Tài Xỉu against a scripted server and checks, after the steps that move money,
 * that the client's two balances and the lobby's bar agree with the server's account. The fixture
 * starts in the lobby with the game's window open. The tests then put the client at risk of
 * falling behind: by a refund, a switch of currency, a table that drops her, a renewed session or
 * a lost answer. The settlement helper waits for the account to change and only then times how
 * soon the client follows. Dice of 6, 1 and 4 make 11, so Tài wins and pays 1.95 times the stake.
 */
#include "base/amounts.h"
#include "screens/minigames/tai_xiu/tai_xiu.h"
#include "tai_xiu/tai_xiu_fixture.h"

namespace vemora {
namespace {

/// The server takes a stake as it accepts it and pays at the round's end: the balance on show follows it at every step.
class TaiXiuBalances : public TaiXiu {
protected:
    TaiXiuBalances() {
        open(routes::main_game);
        openWindow();
    }

    /// The client's balances, and those that the lobby's bar shows, are the server's.
    void expectTheServers(std::string_view when) {
        EXPECT_EQ(app.player.gold, account().gold) << when;
        EXPECT_EQ(app.player.koin, account().koin) << when;
        // The bar is looked for only in the lobby; in other scenes, such as a card table, the two
        // figures above are all that is compared.
        if (scene() == routes::main_game.name)
            EXPECT_TRUE(hasText(convert_number(account().gold))) << when << ": " << describe();
    }
    /// 20,000,000 Ruvo on Tài, all that she has.
    void stakeMoreThanTheCrowdMatches() {
        // The account is changed on the server alone, so the lobby and the window are opened again
        // before she stakes. Forty presses of 500,000 then leave her exactly 0, which is why the
        // tests can take any gold above 0 for a refund.
        account().gold = 20'000'000;
        open(routes::main_game);
        openWindow();
        tapText("500K");
        for (int count = 0; count < 40; ++count) press(taiPad);
    }
    /// So soon after the settlement, which the server may make without a word.
    void awaitTheSettlement(Money before, double within) {
        // A failed ASSERT leaves only this helper, and the test that called it goes on. The
        // balance passed in must be the one after the stake, or this wait would end at once.
        ASSERT_TRUE(waitFor([&] { return account().gold != before; }, roundTime));
        ASSERT_TRUE(waitFor([&] { return app.player.gold == account().gold; }, within)) << describe();
        step(1);
        expectTheServers("settled");
    }
};

TEST_F(TaiXiuBalances, AStakeLeavesTheBalanceOnShowAsTheServerTakesItAndTheRoundSettlesIt) {
    server.dealer.fixNextRoll("TAI_XIU", {6, 1, 4});
    tapText("50K");
    press(taiPad);
    EXPECT_EQ(account().gold, 450'000);
    expectTheServers("staked on Tài");
    // This press is answered with a refusal, so neither balance may move; the next press, on the
    // same pad, is a bet that stands.
    server.network.force(addBet, Value::object({{"ResultCode", 15}}));
    press(xiuPad);
    expectTheServers("refused");
    press(xiuPad);
    expectTheServers("staked on Xỉu too");
    // A cancel gives back the stakes of both sides: from 400,000 to the 500,000 that she began
    // with.
    tapText("HỦY CƯỢC");
    step(50);
    EXPECT_EQ(account().gold, 500'000);
    expectTheServers("cancelled");
    press(taiPad);

    sitDown("TLMN", {.bots = 0}, 1000, ChipType::gold);
    EXPECT_EQ(seat(1).chipValue(), account().gold) << "The seat shows the same figure";
    // The new stake leaves 450,000 and the win adds 97,500, which makes 547,500. The limit of 20
    // is tight because the client is still told of this round and has no need to look it up.
    awaitTheSettlement(450'000, 20);
    EXPECT_EQ(seat(1).chipValue(), 547'500);
}

TEST_F(TaiXiuBalances, ARefundOfWhatTheOtherSideDoesNotMatchComesBackOnShow) {
    stakeMoreThanTheCrowdMatches();
    expectTheServers("staked");
    await("Ngừng nhận cược và cân cửa");
    ASSERT_TRUE(hasTextContaining("Bạn đã được hoàn trả "));
    EXPECT_GT(account().gold, 0);
    expectTheServers("refunded");
    await("Kết thúc ván");
    expectTheServers("settled");
}

// A refund names no currency, and never exceeds the stake that it comes from.
TEST_F(TaiXiuBalances, ARefundOfTheCurrencyNotOnShowGoesBackToIt) {
    stakeMoreThanTheCrowdMatches();
    tapImage("_gold");
    ASSERT_TRUE(waitForImage("_chip"));
    press(taiPad);
    EXPECT_EQ(stakeOn(taiPad), "500.000");
    // Her gold is 0 after the stake, so this wait ends with the refund, although the window has
    // been showing the Xu table since the switch.
    ASSERT_TRUE(waitFor([&] { return account().gold > 0; }, roundTime)) << "The Ruvo table refunds";
    step(100);
    EXPECT_TRUE(hasTextContaining("Bạn đã được hoàn trả "));
    expectTheServers("refunded");
    EXPECT_NE(stakeOn(taiPad), "0") << "Her Xu stake stands";
    await("Kết thúc ván");
    expectTheServers("settled");
}

TEST_F(TaiXiuBalances, AStakeLeftInTheCurrencySwitchedFromIsSettledOnShowAfterItsRound) {
    server.dealer.fixNextRoll("TAI_XIU", {6, 1, 4});
    tapText("50K");
    press(taiPad);
    // From here on the window heeds the pushes of the Xu table, so the end of the Ruvo round has
    // to reach the balance in another way.
    tapImage("_gold");
    ASSERT_TRUE(waitForImage("_chip"));
    expectTheServers("switched to Xu");
    awaitTheSettlement(450'000, 1500);  // The client asks a little after the round's end.
    EXPECT_EQ(account().gold, 547'500);
    tapImage("_chip");
    ASSERT_TRUE(waitForImage("_gold"));
    await("Bắt đầu xóc");
    EXPECT_EQ(stakeOn(taiPad), "0") << "Her stake of the round before";
}

TEST_F(TaiXiuBalances, AStakeLeftWhenTheServerDropsHerFromTheTableIsSettledOnShowAfterItsRound) {
    server.dealer.fixNextRoll("TAI_XIU", {6, 1, 4});
    tapText("50K");
    press(taiPad);
    // Type 6 for the currency on show closes the window, while her 50,000 still stands on the
    // server.
    push(Value::object({{"type", 6}, {"chipType", 1}}));
    // From now on it tells her nothing of the table's rounds.
    server.network.filter = [](server::Message& message) { return !message.notifies(net::NotifyCode::TAI_XIU); };
    EXPECT_FALSE(isOpen());
    expectTheServers("dropped");
    awaitTheSettlement(450'000, 1500);  // The client asks a little after the round's end.
    EXPECT_EQ(account().gold, 547'500);
    server.network.filter = nullptr;
    openWindow();
    await("Bắt đầu xóc");
    EXPECT_EQ(stakeOn(taiPad), "0") << "Her stake of the round before";
    expectTheServers("back at the table");
}

// The window and the session go, and the server tells the next session nothing of the round: the app looks it up.
TEST_F(TaiXiuBalances, AStakeStandingWhenTheSessionIsRenewedOrALoginFollowsIsSettledOnShowAfterItsRound) {
    // The second pass goes on from the balance of the first: 450,000 settles to 547,500, then
    // 497,500 settles to 595,000. It has to wait for the house to take bets again, since the first
    // pass ends with its round.
    for (const bool isRenewed : {true, false}) {
        if (!isRenewed) await("Nhà cái nhận cược!");
        server.dealer.fixNextRoll("TAI_XIU", {6, 1, 4});
        tapText("50K");
        press(taiPad);
        const Money staked = account().gold;
        if (isRenewed) {
            // Connections are refused before the line is cut, so that the client cannot come back
            // on its old session before that one has expired.
            server.network.refusesConnections = true;
            server.network.cutAll();
            step(1000);
            server.sessions.expire(account());
            server.network.refusesConnections = false;
            ASSERT_TRUE(
                waitFor([this] { return hasText("Phiên làm việc cũ đã hết hạn, bạn đã được đăng nhập lại"); }, 20'000));
            step(1000);
        } else {
            open(routes::login);
            loginAs("alice");
            open(routes::main_game);
        }
        // The bar is checked only in the lobby, so being there is asserted first; elsewhere the
        // next check would pass over it.
        ASSERT_EQ(scene(), routes::main_game.name);
        EXPECT_FALSE(isOpen());
        expectTheServers(isRenewed ? "renewed" : "logged in again");
        awaitTheSettlement(staked, 1500);
        EXPECT_EQ(account().gold, staked + 97'500);
        openWindow();
    }
}

TEST_F(TaiXiuBalances, ALookUpOfTheBalancesLostWithTheLineIsAskedAgainOnTheNewOne) {
    server.dealer.fixNextRoll("TAI_XIU", {6, 1, 4});
    press(taiPad);
    tapImage("_gold");
    ASSERT_TRUE(waitForImage("_chip"));
    // Counted before the answer is dropped, so that a higher count means that the client has asked
    // and the look-up was the lost one.
    const int lookUps = server.network.count(RequestCode::GET_USER_INFO);
    server.network.drop(RequestCode::GET_USER_INFO);
    ASSERT_TRUE(waitFor([&] { return server.network.count(RequestCode::GET_USER_INFO) > lookUps; }, roundTime));
    // The server has settled the stake of 500 at 500,475, while the client still holds the 499,500
    // from before the round's end.
    EXPECT_NE(app.player.gold, account().gold);
    cutTheLineFor(2000);
    ASSERT_TRUE(waitFor([&] { return app.player.gold == account().gold; }, 200)) << describe();
    step(1);
    expectTheServers("recovered");
}

TEST_F(TaiXiuBalances, ARoundThatEndsWhileTheLineIsCutIsSettledOnShowAtTheRecovery) {
    server.dealer.fixNextRoll("TAI_XIU", {6, 1, 4});
    tapText("5K");
    press(taiPad);
    await("Ngừng nhận cược và cân cửa");
    expectTheServers("bets closed");
    // The round ends within this gap, so its pushes are missed. The stake left 495,000, and the
    // win of 9,750 makes the 504,750 below.
    cutTheLineFor(9000);
    ASSERT_TRUE(waitFor([&] { return app.player.gold == account().gold; }, 200)) << describe();
    step(1);
    EXPECT_EQ(account().gold, 504'750);
    expectTheServers("recovered");
    EXPECT_EQ(stakeOn(taiPad), "0") << "The stake of the round missed";
}

TEST_F(TaiXiuBalances, ABetOrCancelWhoseAnswerIsLostIsLookedUpOnceItsWaitIsOver) {
    for (const bool isCut : {false, true}) {
        if (isCut) await("Nhà cái nhận cược!");
        // The server takes the bet and only its answer is lost, so the account falls by 500 while
        // the client's figure stays. The first pass lets the wait run out on a living line; the
        // second cuts the line during it.
        server.network.drop(addBet);
        press(taiPad);
        EXPECT_NE(app.player.gold, account().gold);
        if (isCut) {
            server.network.refusesConnections = true;
            server.network.cutAll();
            step(500);
            EXPECT_TRUE(hasTextContaining(minigames::unknownBetText)) << describe();
            server.network.refusesConnections = false;
            ASSERT_TRUE(waitFor([&] { return app.client.isSessionOpen(); }, 4000));
            step(1000);
        } else {
            step(10'000);
            EXPECT_TRUE(hasTextContaining(minigames::unknownBetText)) << describe();
        }
        ASSERT_TRUE(waitFor([&] { return app.player.gold == account().gold; }, 200)) << describe();
        step(1);
        expectTheServers(isCut ? "recovered" : "given up");
        step(isCut ? 6000 : 0);  // Her wait is over.
        press(taiPad);
        expectTheServers("the next bet");
    }
    await("Nhà cái nhận cược!");
    server.network.drop(addBet);
    press(taiPad);
    // Opening the window again subscribes anew, and the balance is right after that although the
    // answer to the bet never came.
    openWindow();  // The launcher lies above the wait.
    expectTheServers("subscribed again");
    // Now the server gives the stake back and the client is not told, so until it looks the
    // balance up it shows too little.
    server.network.drop({RequestCode::TAI_XIU, TaiXiuAction::CLEAR_BET});
    tapText("HỦY CƯỢC");
    step(10'000);
    EXPECT_TRUE(hasTextContaining(minigames::unknownBetText)) << describe();
    ASSERT_TRUE(waitFor([&] { return app.player.gold == account().gold; }, 200)) << describe();
    expectTheServers("a cancel given up");
}

}  // namespace
}  // namespace vemora
