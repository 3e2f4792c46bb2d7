/*
 * Checks the arithmetic of fees and amounts, then the tabs that transfer Ruvo to another player
 * and exchange it for Xu. Transfer makes a second account and opens the overlay on the transfer
 * tab; Exchange builds on it and moves one tab further. A payment runs from the filled fields
 * through a confirmation to the server, and its answer brings the client's balances up to date.
 * Several tests rely on the gap between the server's account, alice, and the client's copy,
 * app.player: they differ while an answer is held or lost, and must agree afterwards.
 */
#include "kit/dral_slider.h"
#include "net/lobby.h"
#include "net/session.h"
#include "net/velt_client.h"
#include "payment/payment_test.h"
#include "screens/payment/sums.h"

namespace vemora::payment {
namespace {

TEST(Sums, AreExactWhereBinaryFractionsAreNot) {
    // In binary, 1 - 0.9 falls just short of 0.1, so cutting off 100 times that would give 9. A
    // fee of 2.5 percent is cut down to 2.
    EXPECT_EQ(feePercent(0.9), 10);
    EXPECT_EQ(feePercent(0.975), 2);
    // As a double, 100 * 0.29 is a little below 29 and would be cut to 28. True fractions are
    // still dropped: 1001 * 0.95 is 950.95 and gives 950.
    EXPECT_EQ(scaled(100, 0.29), 29);
    EXPECT_EQ(scaled(1001, 0.95), 950);
    EXPECT_EQ(scaled(maxMoney - 1, 0.9), 899'999'999'999'999);
    // Results and typed amounts beyond the limit stop at maxMoney instead of overflowing, while a
    // negative amount is no amount at all.
    EXPECT_EQ(scaled(maxMoney, 1e9), maxMoney);
    EXPECT_EQ(readAmount(std::string(40, '9')), maxMoney);
    EXPECT_EQ(readAmount("-5"), std::nullopt);
    // Texts use a comma for decimals and a point for thousands, and a negative factor reads as
    // "0".
    for (const auto& [factor, text] : {std::pair{0.29, "0,29"}, {1500.5, "1.500,5"}, {1500.0, "1.500"}, {-3.0, "0"}}) {
        EXPECT_EQ(factorText(factor), text);
    }
}

class Transfer : public PaymentTest {
protected:
    // The values are the positions of the fields on the tab, which fill() and field() take as
    // indices, so the order matters.
    enum Field { recipient, amount, reason };

    void openTab() {
        openOverlay(routes::topup_new);
        press("CHUYỂN RUVO");
    }
    void prepare() {
        fill(recipient, bobId);
        // An amount that does not divide evenly: less the fee of 2 percent it is 19'600.98, so the
        // recipient gets 19'600 and the rounding shows.
        fill(amount, "20001");
    }
    // Presses the button and tells whether the confirmation appeared. When it returns true the
    // dialog is still open, and the caller has to accept or decline it.
    bool asks() {
        press("Chuyển Ruvo");
        return hasText("Đồng ý");
    }

    server::Account& bob = server.makeAccount("bobby");
    // Built from bob, so it has to stay declared after it: members are initialised in the order of
    // their declaration.
    const std::string bobId = std::to_string(bob.id);
};

TEST_F(Transfer, ReachesAnotherClientLessTheFee) {
    // A second client in the same world, logged in as the recipient, so that the money is seen
    // arriving through a notification and not just in the server's account.
    TestClient other(world());
    other.loginAs("bobby");
    Money received = 0;
    const auto listening = other.app.client.addNotificationListener(
        net::onUpdatedMoneyDone, [&](const auto& update) { received += update.change; });

    openTab();
    EXPECT_TRUE(hasTextContaining("tối thiếu 10.000 Ruvo với phí giao dịch 2% giá trị"));
    prepare();
    fill(reason, "Lì xì");
    EXPECT_EQ(sent(RequestCode::GET_USER_INFO), 1);
    EXPECT_TEXT("Tên tài khoản: bobby");
    EXPECT_TEXT("Nhận 19.600 Ruvo");
    shot("payment/transfer");

    ASSERT_TRUE(asks());
    EXPECT_TEXT("Bạn có muốn chuyển 19.600 Ruvo cho tài khoản có ID là " + bobId + " với giá 20.001 Ruvo?");
    shot("payment/transfer_confirm");
    press("Từ chối");
    EXPECT_EQ(sent(RequestCode::TRANSFER_GOLD), 0);

    ASSERT_TRUE(asks());
    press("Đồng ý");
    EXPECT_EQ(server.network.last(RequestCode::TRANSFER_GOLD)["message"], "Lì xì");
    // The sender pays the whole amount: 500'000 - 20'001 = 479'999. The fee, 401, comes out of
    // what the recipient gets.
    EXPECT_TEXT("Chuyển Ruvo thành công. Bạn hiện có 479.999 Ruvo");
    EXPECT_EQ(received, 19'600);
    press("Đóng");
    press("ĐỔI XU");
    EXPECT_TEXT("479.999");
}

TEST_F(Transfer, GoesOnlyToTheAccountThatTheFieldShows) {
    openTab();
    // Each entry pairs a change with the text expected after it. Every round first brings bobby's
    // name back through prepare(), so a name that outlives the change would be caught, as would a
    // confirmation based on it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"Tài khoản không tồn tại", [&] { fill(recipient, "424242"); }},
        {"Tài khoản không hợp lệ.", [&] { fill(recipient, std::to_string(alice->id)); }},
        {"Nhận 19.600 Ruvo",
         [&] {
             // Taps 15 to the right of the field, at its mid-height. The amount and what would be
             // received stay, but the recipient must be gone.
             tap({field(recipient).stageBounds().right + 15, field(recipient).stageBounds().centre().y});
         }},
        {"Tài khoản không tồn tại",
         [&] {
             server.network.force(RequestCode::GET_USER_INFO, ResultCode::UNKNOWN_ERROR);
             // The ID is the same as before, but its new look-up fails, so the name found earlier
             // must not stand in for the answer.
             fill(recipient, bobId);
         }},
    };
    for (const auto& [shown, change] : changes) {
        prepare();
        ASSERT_TRUE(hasText("Tên tài khoản: bobby"));
        change();
        step();
        EXPECT_TEXT(shown);
        EXPECT_FALSE(hasText("Tên tài khoản: bobby")) << shown;
        ASSERT_FALSE(asks()) << shown;
    }
}

TEST_F(Transfer, OneTapMovesFromTheRecipientToTheAmount) {
    openTab();
    tap(field(recipient).stageBounds().centre());
    type(bobId);
    tap(field(amount).stageBounds().centre());
    // The letter is dropped and the number, far above what she owns, is cut to her balance of
    // 500'000.
    type("9x99999999999999999999");
    key(Key::enter);
    EXPECT_EQ(field(amount).text(), "500000");
    // The look-up happened although the recipient's field was left by tapping the next one, not
    // with a key.
    EXPECT_TEXT("Tên tài khoản: bobby");
}

TEST_F(Transfer, AnAnswerAfterTheOverlayHasClosedStillBringsTheBalances) {
    const std::tuple<RequestCode, const char*, std::function<void()>> moves[] = {
        {RequestCode::TRANSFER_GOLD, "Chuyển Ruvo", [&] { prepare(); }},
        {RequestCode::GOLD_TO_KOIN, "Đổi Xu",
         [&] {
             press("ĐỔI XU");
             fill(0, "1000");
         }},
    };
    for (const auto& [code, button, enter] : moves) {
        openTab();
        enter();
        // The server carries out the request but its answer waits until release(), by which time
        // the overlay is closed.
        server.network.hold(code);
        press(button);
        press("Đồng ý");
        app.scenes.hideOverlay();
        step(400);
        ASSERT_EQ(overlay(), "");
        // Proves that the case is set up: the server has moved the money and the client does not
        // know yet. Without this, the comparisons after release() would prove nothing.
        ASSERT_NE(app.player.gold, alice->gold) << button;
        const int shown = opener().moneyShown;

        server.network.release();
        step();
        EXPECT_EQ(app.player.gold, alice->gold) << button;
        EXPECT_EQ(app.player.koin, alice->koin) << button;
        // The scene beneath has to be told as well, or it would go on showing the old balance.
        EXPECT_GT(opener().moneyShown, shown) << button;
    }
}

// The server may have moved the money: the tab says that it does not know, and asks for the balances.
TEST_F(Transfer, AnAnswerThatCannotBeReadDoesNotInviteASecondPayment) {
    const std::tuple<RequestCode, const char*, const char*, std::function<void()>> moves[] = {
        {RequestCode::TRANSFER_GOLD, "Chuyển Ruvo", "Chưa rõ kết quả giao dịch Ruvo.", [&] { prepare(); }},
        {RequestCode::GOLD_TO_KOIN, "Đổi Xu", "Chưa rõ kết quả đổi Xu.",
         [&] {
             press("ĐỔI XU");
             fill(0, "1000");
         }},
    };
    for (const auto& [code, button, text, enter] : moves) {
        openTab();
        enter();
        server.network.drop(code);
        press(button);
        press("Đồng ý");
        ASSERT_NE(app.player.gold, alice->gold) << "The server has moved the money";
        const int lookUps = sent(RequestCode::GET_USER_INFO);
        const auto code8 = static_cast<char>(code);
        server.network.inject(*alice, std::string("\x01") + code8 + std::string("\x00\x00\x03\x00\x00\x00\x01\xC1", 8));
        step(300);
        EXPECT_TRUE(hasTextContaining(text)) << describe();
        // A text that asks her to try again could lead her to pay twice.
        EXPECT_FALSE(hasTextContaining("thử lại")) << describe();
        if (code == RequestCode::GOLD_TO_KOIN) shot("payment/exchange_unknown");
        EXPECT_EQ(sent(RequestCode::GET_USER_INFO), lookUps + 1) << button;
        EXPECT_EQ(app.player.gold, alice->gold) << button;
        EXPECT_EQ(app.player.koin, alice->koin) << button;
        EXPECT_FALSE(hasTextContaining("Tên tài khoản: alice")) << "Her own record is no recipient";
        press("Đóng");
        app.scenes.hideOverlay();
        step(400);
    }
}

TEST_F(Transfer, WaitsForItsRulesAndTellsEachRefusal) {
    const server::RequestKind rules{RequestCode::GET_CONFIG, ConfigType::TRANSFER_GOLD};
    // The first request for the rules fails, so the tab shows placeholders for the amounts and
    // does not let a filled form through.
    server.network.force(rules, ResultCode::UNKNOWN_ERROR);
    openTab();
    prepare();
    EXPECT_TRUE(hasTextContaining("xx.xxx Ruvo"));
    shot("payment/transfer_without_rules");
    EXPECT_FALSE(asks());
    press("CHUYỂN RUVO");
    press("CHUYỂN RUVO");
    // One failed request and one repeat: the first of the two presses asks again, and the second
    // does not, as the rules are known by then.
    EXPECT_EQ(sent(rules), 2);

    prepare();
    for (const auto& [result, text] :
         {std::pair{ResultCode::TRANSFER_IN_PLAY_MOD, "Không thể giao dịch Ruvo trong bàn chơi."},
          {ResultCode::TRANSFER_SMALLER_MIN_VALUE, "Số Ruvo giao dịch nhỏ hơn quy định."},
          {ResultCode::TRANSFER_OVER_MAX_VALUE, "Số Ruvo giao dịch lớn hơn quy định."},
          {ResultCode::INVALID_REG_USERNAME, "Không tìm thấy người chơi."},
          {ResultCode::BAD_REQUEST, "Giao dịch Ruvo thất bại. Vui lòng thử lại."}}) {
        // Each refusal carries a "gold" of 1, which must not be taken for a balance; the check
        // after the loop still finds 500'000. The form is filled once, so it also has to survive
        // every refusal.
        server.network.force(RequestCode::TRANSFER_GOLD, {result, Value::object({{"gold", 1}})});
        ASSERT_TRUE(asks());
        press("Đồng ý");
        EXPECT_TEXT(text);
    }
    EXPECT_EQ(app.player.gold, 500'000);
}

class Exchange : public Transfer {
protected:
    // Hides the function of the base class instead of overriding it, so tests of this fixture land
    // on the exchange tab.
    void openTab() {
        Transfer::openTab();
        press("ĐỔI XU");
    }
    void slideTo(double percent) {
        const dral_slider& slider = *findAll<dral_slider>().at(0);
        // The middle of the slider is 50 percent, and each percent is 5.5 wide: 80 percent lies at
        // 5.5 * 30 = 165 to the right of it.
        drag(slider.handle().stageBounds().centre(), slider.localToStage({5.5 * (percent - 50), 0}));
    }
};

TEST_F(Exchange, TurnsATypedAmountIntoChips) {
    openTab();
    fill(0, "999");
    press("Đổi Xu");
    EXPECT_TEXT("Bạn cần đổi tối thiếu 1.000 Ruvo");

    fill(0, "1000");
    server.network.force(RequestCode::GOLD_TO_KOIN, ResultCode::UNKNOWN_ERROR);
    press("Đổi Xu");
    EXPECT_TEXT("Bạn có chắc chắn muốn đổi 10.000 Xu bằng 1.000 Ruvo?");
    press("Đồng ý");
    EXPECT_TEXT("Đổi Xu thất bại, vui lòng thử lại");

    // The amount is not typed again, so the failed attempt has to leave it in the field. It also
    // costs nothing: after both, 499.000 Ruvo are left of 500.000.
    press("Đổi Xu");
    press("Đồng ý");
    EXPECT_TEXT("Đổi Xu thành công, Bạn hiện có 499.000 Ruvo và 2.010K Xu");
    EXPECT_EQ(app.player.koin, alice->koin);
}

TEST_F(Exchange, TheSliderTakesAShareOfTheBalanceOnceTheRateIsKnown) {
    const server::RequestKind rate{RequestCode::GET_CONFIG, ConfigType::RATE_GOLD_KOIN};
    server.network.force(rate, ResultCode::UNKNOWN_ERROR);
    server.network.force(rate, Value::object({{"data", Value::object()}}));
    // An odd balance, so that half of it, 49.5, shows below that the share is rounded down to 49.
    app.player.gold = 99;
    openTab();
    slideTo(80);
    // Without a rate the slider must not fill in an amount.
    EXPECT_EQ(field(0).text(), "");

    press("ĐỔI XU");
    EXPECT_TEXT("(Tỷ lệ: 1 Ruvo = 100 Xu)");
    slideTo(50);
    EXPECT_EQ(field(0).text(), "49");
    EXPECT_TEXT(" Xu = 4.900");
    shot("payment/exchange");
}

TEST_F(Exchange, EveryTabCaptionReadsAtEveryShape) {
    for (const Size window : {Size{1200, 900}, Size{1600, 800}}) {
        restart(window);
        enter();
        openTab();
        for (const char* caption : {"THẺ CÀO", "SMS", "ĐẠI LÝ", "CHUYỂN RUVO", "ĐỔI XU"}) {
            const auto sight = findText(caption);
            ASSERT_TRUE(sight) << caption;
            // The visible part of each caption equals its whole box, so none is cut off or
            // covered, in a window of 4 to 3 or of 2 to 1.
            EXPECT_EQ(sight->shown, sight->box) << caption;
        }
        shot(shaped("payment/exchange"));
    }
}

TEST_F(Exchange, AFractionalRateIsShownAsItCame) {
    server.network.force({RequestCode::GET_CONFIG, ConfigType::RATE_GOLD_KOIN},
                         Value::object({{"data", Value::object({{"rate", 0.5}})}}));
    openTab();
    EXPECT_TEXT("(Tỷ lệ: 1 Ruvo = 0,5 Xu)");
    fill(0, "999");
    // 999 * 0.5 is 499.5, rounded down. The preview appears even though 999 is below the least
    // amount that can be exchanged.
    EXPECT_TEXT(" Xu = 499");
}

}  // namespace
}  // namespace vemora::payment
