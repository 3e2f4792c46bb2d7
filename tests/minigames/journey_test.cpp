#include "app/services/mini_games.h"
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

}  // namespace
}  // namespace vemora
