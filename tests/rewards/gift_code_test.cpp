/*
 * Enters gift codes in the popup and checks each refusal, the single payout and the server's
 * record of a used code. An empty code is refused without a request; the others are judged by the
 * server.
 */
#include "kit/kavo_textfield.h"
#include "rewards/menu_fixture.h"

namespace vemora::rewards {
namespace {

class GiftCode : public MenuTest {
protected:
    void enter(std::string_view more) {
        // Typing adds to what the field still holds after a refusal: T, E and T in turn send T, TE
        // and TET.
        tapNode(*findAll<kavo_textfield>().back());
        type(more);
        press("NHẬN");
    }
};

TEST_F(GiftCode, IsRefusedWithItsReasonAndRedeemedOnce) {
    choose("gold_5");
    shot("rewards/gift_code");
    press("NHẬN");
    EXPECT_TRUE(hasText("Giftcode không được trống"));
    EXPECT_EQ(sent(RequestCode::GIFT_CODE), 0);

    server.network.force(RequestCode::GIFT_CODE, ResultCode::BAD_REQUEST);
    enter("T");
    EXPECT_TRUE(hasText("Đã có lỗi xảy ra. Mã lỗi (4)"));
    enter("E");
    EXPECT_TRUE(hasText("Xin lỗi hệ thống không nhận diện được giftcode"));
    enter("T");
    EXPECT_EQ(overlay(), "");
    EXPECT_EQ(app.player.koin, 2'050'000);
    EXPECT_TRUE(hasText("2.050K")) << describe();
    EXPECT_TRUE(waitFor([&] { return !hasTextContaining("không nhận diện"); })) << "closing must not freeze a toast";
    press("Đóng");

    choose("gold_5");
    // The reopened popup starts with an empty field, so the whole code is typed.
    enter("TET");
    EXPECT_TRUE(hasText("Giftcode đã được sử dụng"));
    EXPECT_EQ(account.koin, 2'050'000);
}

}  // namespace
}  // namespace vemora::rewards
