#include "app/services/mini_games.h"
#include "base/amounts.h"
#include "net/games/mini_games.h"
#include "slot/slot_fixture.h"
#include "support/client/screen_test.h"
#include "tai_xiu/tai_xiu_fixture.h"

namespace vemora {
namespace {

using net::MiniGameAction;
using net::RequestCode;

class LostSpin : public ScreenTest {
protected:
    LostSpin() {
        open(routes::main_game);
        step(1600);
    }

    server::Account& alice = loginAs("alice");
};

// As for a payment whose outcome is not known, the balances are asked for once the spin's answer cannot come.
TEST_F(LostSpin, ASpinWhoseAnswerIsLostIsLookedUpOnceItsWaitIsOverOrTheLineIsBack) {
    const std::tuple<MiniGame, RequestCode, const char*> games[] = {
        {MiniGame::miniPoker, RequestCode::MINI_POKER, "slot_btn_spin_nor"},
        {MiniGame::luckySpin, RequestCode::LUCKY_SPIN, "spin_5r"}};
    for (const auto& [game, code, spinButton] : games) {
        for (const bool isCut : {false, true}) {
            const std::string when = fmt::format("{} {}", spinButton, isCut ? "cut" : "given up");
            app.state<MiniGames>().open(game);
            step(300);
            server.network.drop({code, MiniGameAction::START_MATCH});
            tapImage(spinButton);
            EXPECT_NE(app.player.gold, alice.gold) << when;
            isCut ? cutTheLineFor(4000) : step(10'000);
            EXPECT_TRUE(waitFor([&] { return app.player.gold == alice.gold; }, 200)) << when << describe();
            step(1);
            EXPECT_EQ(app.player.koin, alice.koin) << when;
            EXPECT_TRUE(hasText(convert_number(alice.gold))) << when << describe();
            step(10'000);
            EXPECT_EQ(app.player.gold, alice.gold) << when;
        }
    }
}

class AwayFromTheLobby : public SlotTest {};

// The floating games are open over scenes that hear no look-up of their own: the balances reach them all the same.
TEST_F(AwayFromTheLobby, TheBalancesLookedUpAfterALostSpinReachTheSceneBeneath) {
    for (const bool atTheMachine : {true, false}) {
        const char* where = atTheMachine ? "at a slot machine" : "on the user panel";
        if (atTheMachine) {
            sitDown();
        } else {
            open(routes::main_game);
            step(1600);
            open(routes::usercp);
        }
        step(1000);
        app.state<MiniGames>().open(MiniGame::luckySpin);
        step(300);
        server.network.drop({RequestCode::LUCKY_SPIN, MiniGameAction::START_MATCH});
        tapImage("spin_5r");
        EXPECT_NE(app.player.gold, alice.gold) << where;
        step(10'000);
        EXPECT_TRUE(waitFor([&] { return app.player.gold == alice.gold; }, 200)) << where << describe();
        EXPECT_EQ(app.player.koin, alice.koin) << where;
        EXPECT_TRUE(app.player.balanceLookUps.empty()) << where;
        step(2000);  // The machine's figure counts up to it.
        EXPECT_TRUE(hasText(convert_number(alice.gold))) << where << describe();
        app.state<MiniGames>().destroyAll();
    }
}

// The machine's bar shows the one balance too, as a stake leaves it and as the round's end pays.
TEST_F(AwayFromTheLobby, ATaiXiuStakeAndItsSettlementShowOnAMachinesBar) {
    sitDown();
    server.dealer.fixNextRoll("TAI_XIU", {6, 1, 4});
    app.state<MiniGames>().prepareTaiXiu();
    app.state<MiniGames>().open(MiniGame::taiXiu);
    step(50);
    tapText("50K");
    tap(taiPad);
    step(50);
    ASSERT_EQ(alice.gold, 450'000);
    EXPECT_EQ(app.player.gold, alice.gold);
    step(2000);  // The bar counts down to it.
    EXPECT_TRUE(hasText(convert_number(alice.gold))) << describe();
    ASSERT_TRUE(waitFor([&] { return alice.gold != 450'000; }, roundTime));
    step(2000);
    EXPECT_EQ(app.player.gold, alice.gold);
    EXPECT_TRUE(hasText(convert_number(alice.gold))) << describe();
}

}  // namespace
}  // namespace vemora
