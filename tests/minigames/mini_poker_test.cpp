/*
 * Drives the card machine with hands fixed on the test server and checks the cards, the effects
 * and the moment at which the player's balance changes. The server books stake and win when it
 * answers, while the panel holds the new balance back until the reels rest or the panel is
 * replaced. Several tests depend on that gap: they tap, close, reopen or switch currency inside
 * it. Others hold or drop an answer until the panel's wait of about ten seconds is over.
 */
#include "minigames/panel_fixture.h"
#include "net/games/mini_games.h"
#include "net/velt_client.h"
#include "support/card_text.h"

namespace vemora {
namespace {

using testing::ElementsAre;

class MiniPoker : public PanelTest {
protected:
    static constexpr double spinTime = 4200;

    MiniPoker() { openPanel(MiniGame::miniPoker); }

    // Fixed hands queue up: two calls in a row serve the next two deals, as the auto spin below
    // needs.
    void fixHand(const char* hand) { server.dealer.fixNextDeal({.hands = {card_text::cards(hand)}}); }
    void spinTo(const char* hand) {
        fixHand(hand);
        tapImage("slot_btn_spin_nor");
    }
    // Counts requests, so a spin that the server refuses is included.
    int spinsSent() const { return server.network.count(poker(START_MATCH)); }

    std::vector<std::string> cardsOnShow() const {
        std::vector<std::string> names;
        for (const Sight& sight : tree()) {
            // The reels carry more cards than the dealt ones, and the height that shows tells
            // those at rest in full view from the others. Names come as rank and suit, with spades
            // 1, clubs 2, diamonds 3 and hearts 4, so Kh is card_13_4.
            if (sight.name.starts_with("card_") && sight.shown.height() > 200) names.push_back(sight.name);
        }
        return names;
    }
};

TEST_F(MiniPoker, RestsOnTheDealtCardsAndOnlyThenChangesTheBalance) {
    shot("slot/poker");
    spinTo("Kh As Kd 2c Ah");
    step(spinTime - 400);
    tapImage("_gold_poker");
    tapImage("btn_i");
    EXPECT_EQ(server.network.count(net::RequestCode::MINI_POKER), 2) << "Neither works during a spin";
    // The server has already booked the spin, but the balance shown must not give the result away
    // while the reels turn.
    EXPECT_EQ(app.player.gold, 500'000);

    step(800);
    EXPECT_THAT(cardsOnShow(), ElementsAre("card_13_4", "card_1_1", "card_13_3", "card_2_2", "card_1_4"));
    // 500,000 less the stake of 100, plus 500 for the two pairs.
    EXPECT_EQ(app.player.gold, 500'400);
    EXPECT_EQ(beneath().moneyUpdates, 1);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"500", "500.001"})) << "The win and the jackpot";
    shot("slot/poker_win");
    EXPECT_EQ(unmeantCovers(), "") << "The chips fall behind the jackpot's amount";
    // The banner is made of several images, so their boxes are joined before its upper edge is
    // compared with the machine's lower one.
    std::optional<Box> banner;
    for (const Sight& sight : tree()) {
        if (sight.name.starts_with("addgold_")) banner = banner ? banner->united(sight.box) : sight.box;
    }
    ASSERT_TRUE(banner);
    EXPECT_GE(banner->top, findImage("layout_pocker")->box.bottom) << "Below the machine and its stake bar";

    step(2500);
    tapImage("btn_i");
    EXPECT_TRUE(waitForText("Ruvo"));
    shot("slot/poker_history");
    tapText("\uF00D");
    tapImage("btn_hoi");
    tapImage("minipoker_rewardTable");
    shot("slot/poker_reward_table");
    tap({20, 400});
    EXPECT_FALSE(hasText("BẢNG THƯỞNG"));
}

// The requests go straight to the client, with no reels to wait for. The balance moves by the win
// less the stake of 100: four nines add 14,900, and a pair of tens, one rank too low to pay, takes
// 100. An ace may end or begin a straight but not stand inside one, so Q K A 2 3 pays nothing.
TEST_F(MiniPoker, TheServerPaysEveryHandOfTheTable) {
    const std::pair<const char*, Money> cases[] = {
        {"Ah Kh Qh Jh 10h", 500'000}, {"Ah 2h 3h 4h 5h", 100'000}, {"9s 9c 9d 9h 2s", 15'000}, {"9s 9c 9d 2h 2s", 5000},
        {"2h 4h 6h 8h Kh", 2000},     {"As Kh Qh Jh 10h", 1300},   {"9s 9c 9d 3h 2s", 1000},   {"Js Jc Ad 3h 2s", 200},
        {"As Ac 9d 3h 2s", 200},      {"10s 10c Ad Kh Qs", 0},     {"Qs Kc Ad 2h 3s", 0}};
    for (const auto& [hand, win] : cases) {
        const Money before = alice.gold;
        fixHand(hand);
        app.client.miniPokerRequest({START_MATCH});
        step();
        EXPECT_EQ(alice.gold - before, win - 100) << hand;
    }
}

TEST_F(MiniPoker, AJackpotInChipsAtTheTopLevelAndACloseThatWaitsForIt) {
    tapImage("_gold_poker");
    ASSERT_TRUE(waitForText("100K"));
    tapText("100K");
    ASSERT_TRUE(waitForText("500.000.000"));
    spinTo("10s Js Qs Ks As");
    step(spinTime + 400);
    EXPECT_TRUE(hasImage("slot_efx_nohu") && !hasImage("slot_efx_bigwin"));
    // 2,000,000 less the stake of 100,000, plus the jackpot of 500,000,000. The losing spin
    // further down takes another 100,000.
    EXPECT_EQ(app.player.koin, 501'900'000);
    EXPECT_EQ(app.player.gold, 500'000);
    shot("slot/poker_jackpot");
    EXPECT_EQ(unmeantCovers(), "");

    spinTo("2s 4c 6d 8h Ks");
    step(100);
    tapImage("btn_x");
    EXPECT_TRUE(waitForText("Bạn sẽ thoát sau khi vòng quay kết thúc!!!"));
    // These two were sent by the changes of currency and of stake. The close adds a third only
    // after the reels have come to rest.
    EXPECT_EQ(server.network.count(poker(UNSUBSCRIBE_ROOM)), 2);
    step(spinTime);
    EXPECT_FALSE(hasImage("layout_pocker"));
    EXPECT_EQ(server.network.count(poker(UNSUBSCRIBE_ROOM)), 3);
    EXPECT_EQ(app.player.koin, 501'800'000);
}

TEST_F(MiniPoker, OpenedAgainInMidSpinItStillBringsTheBalanceOnce) {
    tapImage("_gold_poker");
    ASSERT_TRUE(waitForImage("_chip_poker"));
    spinTo("9s 9c 9d 9h 2s");
    step(1000);
    EXPECT_EQ(app.player.koin, 2'000'000) << "Not ahead of the reels";
    openPanel(MiniGame::miniPoker);
    EXPECT_EQ(countImage("layout_pocker"), 1);
    // Replacing the panel hands over the balance it was holding at once. The old reels must not
    // report it a second time later, which the count after another full spin time shows.
    EXPECT_EQ(app.player.koin, alice.koin);
    EXPECT_EQ(beneath().moneyUpdates, 1);
    step(spinTime);
    EXPECT_EQ(beneath().moneyUpdates, 1);
    EXPECT_EQ(app.player.gold, 500'000);
}

TEST_F(MiniPoker, AutoSpinRunsUntilARefusalAndKeepsTheSpinButtonOff) {
    // Enough for two stakes of 100, and both fixed hands lose, so the third request is the one
    // refused.
    alice.gold = 200;
    fixHand("2s 4c 6d 8h Ks");
    fixHand("2s 4c 6d 8h Qs");
    tapImage("slot_spin_auto_off");
    step(spinTime + 600);
    EXPECT_EQ(spinsSent(), 1);
    ASSERT_TRUE(waitForText("Ruvo không đủ để quay!!!"));
    tapImage("slot_btn_spin_nor");
    step(3000);
    // Two paid spins and the refused one. The tap on the spin button has added none, because auto
    // spin is still switched on.
    EXPECT_EQ(spinsSent(), 3);

    tapImage("slot_spin_auto_on");
    alice.koin = 0;
    tapImage("_gold_poker");
    step(200);
    tapImage("slot_btn_spin_nor");
    EXPECT_TRUE(waitForText("Xu không đủ để quay!!!"));
}

TEST_F(MiniPoker, TheWinBannerMakesWayForAToast) {
    spinTo("As Ac 9d 3h 2s");
    step(spinTime + 400);
    ASSERT_TRUE(hasImage("addgold_1"));
    alice.gold = 0;
    tapImage("slot_btn_spin_nor");
    step(300);
    EXPECT_TRUE(hasText("Ruvo không đủ để quay!!!"));
    EXPECT_FALSE(hasImage("addgold_1")) << "Both stand at three quarters of the height";
}

TEST_F(MiniPoker, ALateResultGoesToTheCurrencyThatWasStaked) {
    server.network.hold(poker(START_MATCH));
    spinTo("9s 9c 9d 9h 2s");
    // Long enough for the panel to give up waiting, after which the currency can be changed
    // although the answer is still to come.
    step(10'100);
    tapImage("_gold_poker");
    ASSERT_TRUE(waitForImage("_chip_poker"));
    server.network.release();
    step(spinTime + 100);
    EXPECT_TRUE(hasImage("slot_efx_bigwin"));
    // 500,000 - 100 + 15,000, in gold because the spin was staked in gold. The koin now on show
    // stay as they were.
    EXPECT_EQ(app.player.gold, 514'900);
    EXPECT_EQ(app.player.koin, 2'000'000);
}

TEST_F(MiniPoker, AnUnansweredCurrencySwitchStillShowsWhatASpinWouldStake) {
    server.network.drop(poker(UNSUBSCRIBE_ROOM));
    tapImage("_gold_poker");
    // The switch first asks to leave the room. With no answer it still waits at 9000 and goes
    // ahead by 10,100.
    step(9000);
    EXPECT_TRUE(hasImage("_gold_poker"));
    step(1100);
    EXPECT_TRUE(hasImage("_chip_poker") && hasText("100K"));
    tapImage("slot_btn_spin_nor");
    // The stake sent must follow the currency on show: chipType is 0 for koin, where a panel
    // opened in gold sends 1.
    EXPECT_EQ(server.network.last(poker(START_MATCH)), Value::object({{"type", 202}, {"chipType", 0}, {"bet", 1000}}));
}

}  // namespace
}  // namespace vemora
