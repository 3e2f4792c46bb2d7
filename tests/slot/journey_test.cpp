/*
 * Walks a player from the lobby to a slot machine, spins once and goes back to the chooser, which
 * must show the balance and jackpot that the spin left; a scene that fails to appear ends the
 * test.
 */
#include "slot/slot_fixture.h"

namespace vemora {
namespace {

using SlotJourney = SlotTest;

TEST_F(SlotJourney, FromTheLobbyToAMachineAndBackWithTheNewBalanceAndJackpot) {
    open(routes::main_game);
    step(1600);
    tapImage("icon_lobby_21.png");
    ASSERT_TRUE(waitForImage("794_0")) << describe();
    step(1000);
    tapImage("794_0");
    ASSERT_TRUE(waitForScene(routes::ingame2.name)) << describe();

    spinTo(sevens);
    step(spinTime + 1200);
    shot("slot/from_the_lobby");
    tapImage("slot_btn_back");
    ASSERT_TRUE(waitForScene(routes::table_chooser_cashout.name));
    step(1600);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"486.000", "5.000.200"}));
}

}  // namespace
}  // namespace vemora
