#include "app/services/mini_games.h"
#include "base/amounts.h"
#include "net/velt_client.h"
#include "screens/shared/claims.h"
#include "screens/shared/held_balances.h"
#include "support/client/screen_test.h"

namespace vemora {
namespace {

using MiniGameJourney = ScreenTest;

TEST_F(MiniGameJourney, TheLobbyShowsAWinAndSigningOutEndsEveryGameInMidSpin) {
    loginAs("alice");
    open(routes::main_game);
    step(1600);
    tapImage("icon_minigame");
    step(300);
    tapImage("icon_vongquay");
    ASSERT_TRUE(waitForImage("spin_5r"));
    server.dealer.fixNextRoll("outerWheel", {5});
    tapImage("spin_5r");
    EXPECT_TRUE(waitForText("545.000")) << describe();
    step(500);
    shot("slot/wheel_over_the_lobby");

    tapImage("spin_5r");
    app.state<MiniGames>().open(MiniGame::miniPoker);
    step(200);
    tapImage("slot_spin_auto_off");
    app.state<MiniGames>().open(MiniGame::taiXiu);
    ASSERT_TRUE(waitForImage("taixiu"));

    app.client.signOut();
    ASSERT_TRUE(waitForScene(routes::login.name));
    server.network.log.clear();
    step(7000);
    EXPECT_THAT(images(), testing::Each(testing::Not(testing::AnyOf("spin_0", "layout_pocker", "taixiu"))));
    EXPECT_EQ(server.network.count(net::RequestCode::MINI_POKER), 0);
}

// The spin's answer came first, so whatever balance is heard of while its machine turns already counts the spin.
TEST_F(MiniGameJourney, BalancesHeardOfInMidSpinOutliveTheOlderOnesThatTheSpinHolds) {
    server::Account& alice = loginAs("alice");
    open(routes::main_game);
    step(1600);
    struct Source {
        const char* name;
        std::function<void()> tell;
    };
    const Source sources[] = {
        {"the lobby's look-up",
         [&] {
             alice.gold += 1000;
             alice.koin += 2000;
             app.client.getUserInfo(app.player.userId);
         }},
        {"the end of a tài xỉu round",
         [&] {
             alice.gold += 3000;
             server.notify(
                 alice, net::NotifyCode::TAI_XIU,
                 Value::object({{"type", 3},
                                {"room", Value::object({{"chipType", 1}, {"state", 2}, {"timeCountDown", 9}})},
                                {"vi", Value::object({{"point", 11}, {"faces", Value::array({6, 1, 4})}})},
                                {"chip", alice.gold},
                                {"chipChange", 3000}}));
         }},
    };
    for (const MiniGame game : {MiniGame::luckySpin, MiniGame::miniPoker}) {
        for (const Source& source : sources) {
            const std::string name = fmt::format("{} {}", static_cast<int>(game), source.name);
            app.state<MiniGames>().prepareTaiXiu();  // As the lobby does on its showing.
            app.state<MiniGames>().open(game);
            ASSERT_TRUE(waitForImage(game == MiniGame::luckySpin ? "spin_5r" : "slot_btn_spin_nor")) << name;
            tapImage(game == MiniGame::luckySpin ? "spin_5r" : "slot_btn_spin_nor");
            step(1000);
            source.tell();
            step(300);
            ASSERT_EQ(app.player.gold, alice.gold) << name;
            step(7000);
            EXPECT_EQ(app.player.gold, alice.gold) << name << " at rest";
            EXPECT_EQ(app.player.koin, alice.koin) << name << " at rest";
            EXPECT_TRUE(hasText(convert_number(alice.gold))) << name << describe();
            app.state<MiniGames>().destroyAll();
            step(500);
        }
    }
}

// A claim's answer brings no balance: the client adds the reward to what it shows, and the server has added it to what
// a machine still turning holds from its spin's answer.
TEST(HeldBalances, ARewardClaimedInMidSpinIsAddedToTheBalanceThatTheSpinHolds) {
    Player player{.koin = 9000, .gold = 5000};
    HeldBalances spin(player);
    spin.hold({.gold = 4900, .koin = 9000});
    Reward{.koin = 300, .gold = 2000}.creditTo(player);
    EXPECT_EQ(player.gold, 7000);
    spin.payOut();
    EXPECT_EQ(player.gold, 6900);
    EXPECT_EQ(player.koin, 9300);

    // A balance heard of after the spin's answer counts the spin and the claims before it; one after it counts too.
    HeldBalances next(player);
    next.hold({.gold = 6800});
    Reward{.gold = 500}.creditTo(player);
    player.takeBalances(7300, std::nullopt);
    Reward{.gold = 100}.creditTo(player);
    next.payOut();
    EXPECT_EQ(player.gold, 7400);
}

}  // namespace
}  // namespace vemora
