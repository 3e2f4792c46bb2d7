/*
 * Plays payment from the real lobby, checking that a purchase on a screen above it or beside it
 * shows in the lobby's balance afterwards. The account starts at 500.000, and that text is also
 * the button that opens the top-up screen.
 */
#include "app/remember_info.h"
#include "payment/payment_test.h"

namespace vemora::payment {
namespace {

class FromLobby : public PaymentTest {
protected:
    FromLobby() {
        restart();  // Brings the real lobby back.
        loginAs("alice");
        app.rememberInfo.timeLogin = 2;
        app.rememberInfo.isDisplayAgain = false;
    }
};

TEST_F(FromLobby, APromotedCardIsAnnouncedAndShowsInTheLobbysBalance) {
    open(routes::main_game);
    step(1500);
    tapText("500.000");
    step(800);
    ASSERT_EQ(countText("200%"), 3) << describe();

    fill(0, "DEMO50000");
    fill(1, "987654");
    press("NẠP THẺ");
    EXPECT_TRUE(hasTextContaining("100.000  Ruvo từ giao dịch thẻ cào.")) << describe();
    press("Đóng");
    key(Key::back);
    step(1500);
    EXPECT_EQ(overlay(), "");
    // 500.000 and the 100.000 announced for the card.
    EXPECT_TEXT("600.000");
}

TEST_F(FromLobby, TheLauncherLeavesTheAgentsButtonsFree) {
    open(routes::main_game);
    step(1500);
    tapText("500.000");
    step(800);
    shot("payment/card_over_lobby");
    press("ĐẠI LÝ");
    shot("payment/agents_over_lobby");
    // The button has no text of its own to find, so the tap takes its column from the heading and
    // its row from the agent's name.
    tap({findText("Chuyển Ruvo")->shown.centre().x + 50, findText("Đào Thắm")->shown.centre().y});
    step(300);
    EXPECT_TEXT("Tên tài khoản: Đào Thắm");
}

TEST_F(FromLobby, TheMenuLeadsToThePrizesAndBackWithTheNewBalance) {
    open(routes::main_game);
    step(1500);
    tapImage("icon_quydoi.png");
    step(1500);
    tapImage("card_20.png");
    step(250);
    press("Đồng ý");
    press("Đóng");
    tapText("\uF053");
    step(1500);
    EXPECT_EQ(scene(), routes::main_game.name);
    // The card cost 50.000 of the 500.000.
    EXPECT_TEXT("450.000");
}

}  // namespace
}  // namespace vemora::payment
