/*
 * Tests what the two game panels share: entering and leaving a room, covering the scene, being
 * replaced or destroyed, and handing over balances, jackpots and histories. Many tests end a panel
 * or hold back an answer in mid-spin, then compare the player's balance with the server's account.
 * Others compare the stats with those taken before the first opening, to show that a panel leaves
 * nothing behind.
 */
#include "app/services/lobby_services.h"
#include "engine/widgets/scroll_view.h"
#include "kit/column_table.h"
#include "minigames/panel_fixture.h"
#include "net/velt_client.h"

namespace vemora {
namespace {

using net::ResultCode;
using Panel = PanelTest;

// Stands in for the ticker and only remembers the last call. It starts as shown, so a panel has to
// take it away before the test can see a change.
struct WatchedHeadlines : Headlines {
    void displayHeadMessage() override { isShown = true; }
    void removeHeadMessage() override { isShown = false; }

    bool isShown = true;
};

TEST_F(Panel, CoversTheSceneAndTheTickerOnlyWhileItIsInARoom) {
    app.provide<Headlines, WatchedHeadlines>();
    const Stats before = stats();
    // The refusal is set before the opening, since the panel asks for its room at once.
    server.network.force(poker(SUBSCRIBE_ROOM), ResultCode::BAD_REQUEST);
    openPanel(MiniGame::miniPoker);
    EXPECT_EQ(stats(), before) << "A refused panel is gone";

    // While the answer is held the panel exists but must not block the scene, so this tap gets
    // through and the same tap after the release does not.
    server.network.hold(poker(SUBSCRIBE_ROOM));
    openPanel(MiniGame::miniPoker);
    tap({20, 20});
    EXPECT_EQ(beneath().taps, 1);

    server.network.release();
    ASSERT_TRUE(waitForImage("layout_pocker"));
    tap({20, 20});
    EXPECT_EQ(beneath().taps, 1);
    EXPECT_FALSE(app.state<WatchedHeadlines>().isShown);

    tapImage("btn_x");
    step(200);
    EXPECT_TRUE(app.state<WatchedHeadlines>().isShown);
    EXPECT_EQ(stats(), before);
}

TEST_F(Panel, OpeningItAgainEndsWithOneFreshPanel) {
    openPanel(MiniGame::miniPoker);
    tapImage("_gold_poker");
    ASSERT_TRUE(waitForImage("_chip_poker"));
    openPanel(MiniGame::miniPoker);
    EXPECT_EQ(countImage("layout_pocker"), 1);
    // One comes from the currency switch and one from the panel that was replaced. The fresh panel
    // begins again with gold and the lowest stake instead of taking over the koin.
    EXPECT_EQ(server.network.count(poker(UNSUBSCRIBE_ROOM)), 2);
    EXPECT_EQ(server.network.last(poker(SUBSCRIBE_ROOM)), Value::object({{"type", 23}, {"chipType", 1}, {"bet", 100}}));
}

TEST_F(Panel, DestroyingBothInMidSpinKeepsTheirBalancesDropsTheRestAndSendsNothing) {
    const Stats before = stats();
    openPanel(MiniGame::miniPoker);
    tapImage("slot_spin_auto_off");
    openPanel(MiniGame::luckySpin);
    tapImage("spin_5r");
    step(2000);

    // Both spins are booked on the server by now, but neither panel has come to rest, so the
    // player's figure is still the old one.
    EXPECT_EQ(app.player.gold, 500'000);
    app.state<MiniGames>().destroyAll();
    EXPECT_EQ(app.player.gold, alice.gold);
    EXPECT_EQ(app.player.koin, alice.koin);
    // One update for each panel that held a balance. The same count after five more seconds shows
    // that no timer of a destroyed panel fires later.
    EXPECT_EQ(beneath().moneyUpdates, 2);
    step(5000);
    EXPECT_EQ(stats(), before);
    EXPECT_EQ(beneath().moneyUpdates, 2);
    // The opening and one spin for each game: destroying sends no request to leave, and the auto
    // spin does not go on.
    EXPECT_EQ(server.network.count(net::RequestCode::MINI_POKER), 2);
    EXPECT_EQ(server.network.count(net::RequestCode::LUCKY_SPIN), 2);
}

TEST_F(Panel, ASessionRenewedInMidSpinKeepsTheBalancesThatTheNewLoginBrought) {
    openPanel(MiniGame::luckySpin);
    tapImage("spin_5r");
    step(1000);
    const auto session = app.client.sessionId();
    // New connections are refused before the line is cut, so the client cannot come back with its
    // old session before that has expired.
    server.network.refusesConnections = true;
    server.network.cutAll();
    step(1000);
    server.sessions.expire(alice);
    // Both amounts differ from anything the spin could have left, so a balance held from before
    // the cut would show up.
    alice.gold = 1'234'567;  // Changed meanwhile, which the new login's record says.
    alice.koin = 7'654'321;
    server.network.refusesConnections = false;

    ASSERT_TRUE(waitFor([&] { return app.client.sessionId() != session; }, 20'000));
    EXPECT_EQ(app.player.gold, alice.gold);
    EXPECT_EQ(app.player.koin, alice.koin);
    // Outlasts the wheel's turn, after which the older balance must not be written over the one
    // from the login.
    step(7000);
    EXPECT_EQ(app.player.gold, alice.gold);
}

TEST_F(Panel, TwoSpinsAtOnceLeaveTheBalancesOfTheLaterAnswer) {
    // The wheel turns for some six seconds and the cards fall in four, so the earlier answer may be shown last.
    const auto spin = [&](MiniGame game) {
        openPanel(game);
        tapImage(game == MiniGame::luckySpin ? "spin_5r" : "slot_btn_spin_nor");
        // Lets the answer arrive before the other game is started, which settles which of the two
        // answers is the later one.
        step(200);
    };
    for (const MiniGame first : {MiniGame::luckySpin, MiniGame::miniPoker}) {
        for (const bool isDestroyed : {false, true}) {
            spin(first);
            spin(first == MiniGame::luckySpin ? MiniGame::miniPoker : MiniGame::luckySpin);
            // Either way of ending has to give the same result; 7000 is longer than the spin of
            // either game.
            isDestroyed ? app.state<MiniGames>().destroyAll() : step(7000);
            EXPECT_EQ(app.player.gold, alice.gold) << static_cast<int>(first) << (isDestroyed ? " destroyed" : "");
            EXPECT_EQ(app.player.koin, alice.koin) << static_cast<int>(first) << (isDestroyed ? " destroyed" : "");
        }
    }
    // Two orders times two ways of ending make four rounds, each with one spin of each game.
    EXPECT_EQ(server.network.count(poker(START_MATCH)), 4);
    EXPECT_EQ(server.network.count(wheel(START_MATCH)), 4);
}

TEST_F(Panel, ACreditPushedInMidSpinOutlivesTheOlderBalanceThatTheSpinHolds) {
    // Pushed credits reach the player through this service, so it has to listen before the first
    // round.
    app.state<ServerNotices>().startListening();
    for (const MiniGame game : {MiniGame::luckySpin, MiniGame::miniPoker}) {
        for (const ChipType currency : {ChipType::koin, ChipType::gold}) {
            for (const bool isDestroyed : {false, true}) {
                const std::string name = fmt::format("{} {} {}", static_cast<int>(game), static_cast<int>(currency),
                                                     isDestroyed ? "destroyed" : "at rest");
                openPanel(game);
                // Stops the test if something left over from the round before keeps the button
                // from being tapped.
                ASSERT_TRUE(tapImage(game == MiniGame::luckySpin ? "spin_5r" : "slot_btn_spin_nor")) << name;
                step(1000);
                server.credit(alice, currency, 5000, net::UpdateMoneyTypeCode::ADMIN);
                step(200);
                // The credited currency is right at once, in mid-spin. The other one may still
                // wait for the reels or the wheel, so both are compared only after the end.
                EXPECT_EQ(app.player.balance(currency), alice.balance(currency)) << name;
                isDestroyed ? app.state<MiniGames>().destroyAll() : step(7000);
                EXPECT_EQ(app.player.gold, alice.gold) << name;
                EXPECT_EQ(app.player.koin, alice.koin) << name;
                app.state<MiniGames>().destroyAll();
                tapText("Đóng");
                step(500);
            }
        }
    }
    EXPECT_EQ(server.network.count(poker(START_MATCH)), 4);
    EXPECT_EQ(server.network.count(wheel(START_MATCH)), 4);
}

TEST_F(Panel, JackpotPushesReachTheLaterPanel) {
    const auto push = [&](Money jackpot) {
        server.notify(alice, net::NotifyCode::NOTIFY_MINI_ROOM_CHANGED, Value::object({{"jackpot", jackpot}}));
        // Leaves the figure time to count up to the new jackpot.
        step(1300);
    };
    openPanel(MiniGame::miniPoker);
    openPanel(MiniGame::luckySpin);
    push(123'456);
    // The push changes the wheel, which was opened later, while the poker panel keeps its 500.000.
    // Once the wheel is closed the next push goes to the poker panel.
    EXPECT_THAT(texts(), testing::IsSupersetOf({"500.000", "123.456"}));
    tapImage("spin_x");
    step(200);
    push(654'321);
    EXPECT_TRUE(hasText("654.321"));
}

TEST_F(Panel, EachHistoryIsFetchedOncePerOpeningAndDrawnOnlyOnItsTab) {
    openPanel(MiniGame::miniPoker);
    server.network.hold(poker(GET_JACKPOT_HISTORY));
    tapImage("btn_i");
    ASSERT_TRUE(waitForText("Cược"));
    tapText("LỊCH SỬ HŨ");
    // Outlasts the wait for the held answer. When it comes after all, the other tab is open, so
    // its rows must not be drawn there, yet they are kept for the tab they belong to.
    step(10'100);
    tapText("LỊCH SỬ QUAY");
    server.network.release();
    step(200);
    EXPECT_TRUE(hasText("Cược") && !hasText("Người chơi"));
    tapText("LỊCH SỬ HŨ");
    EXPECT_TRUE(hasText("Người chơi") && !hasText("Cược"));
    EXPECT_EQ(server.network.count(poker(GET_USER_HISTORY)), 1);
    // Going back to the tab shows the late answer without asking a second time.
    EXPECT_EQ(server.network.count(poker(GET_JACKPOT_HISTORY)), 1);

    tapText("\uF00D");
    server.network.hold(poker(GET_USER_HISTORY));
    tapImage("btn_i");
    step(10'100);
    // The history is closed before its answer is released, so the late rows find nothing to be
    // drawn on.
    tapText("\uF00D");
    server.network.release();
    step(200);
    // One request for each of the two openings.
    EXPECT_EQ(server.network.count(poker(GET_USER_HISTORY)), 2);
    EXPECT_FALSE(hasText("Cược"));
}

TEST_F(Panel, AHistoryDrawsNoMoreThanFiveHundredRowsWhateverTheServerSends) {
    const Value spin =
        Value::object({{"id", 1}, {"time", "01/01/2027 00:00:00"}, {"bet", 100}, {"sub", 100}, {"add", 0}});
    // Ten times as many rows as may be drawn, all alike since only their number matters.
    server.network.force(poker(GET_USER_HISTORY), Value::object({{"history", Value::Array(5000, spin)}}));
    openPanel(MiniGame::miniPoker);
    tapImage("btn_i");
    ASSERT_TRUE(waitForText("Cược"));
    const auto tables = findAll<ColumnTable>();
    ASSERT_EQ(tables.size(), 1U);
    EXPECT_EQ(tables[0]->list().content().children().size(), 500U);
}

}  // namespace
}  // namespace vemora
