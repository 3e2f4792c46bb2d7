#include "app/services/mini_games.h"
#include "base/amounts.h"
#include "net/velt_client.h"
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

}  // namespace
}  // namespace vemora
