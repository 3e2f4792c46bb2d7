#include "payment/payment_test.h"
#include "screens/payment/store/purchases.h"

namespace vemora::payment {
namespace {

using testing::ElementsAre;
using State = StoreTransaction::State;

TEST(StoreReceipt, IsTheBase64OfItsHexadecimalPieces) {
    EXPECT_EQ(encodeStoreReceipt("<4d61 6e>"), "TWFu");
    EXPECT_EQ(encodeStoreReceipt("<4dzz4z616e9>"), "TWFuCQ==");
    EXPECT_EQ(encodeStoreReceipt("<"), "");
}

class StorePurchase : public PaymentTest {
protected:
    void buy(std::string_view tile) {
        tapImage(tile);
        press("Mua thử");
    }
};

TEST_F(StorePurchase, IsCreditedUnderTheServersNameForIt) {
    openOverlay(routes::topup_iap);
    shot("payment/store");
    tapImage("iap_1");
    press("Huỷ");
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 0);

    buy("iap_2");
    const Value report = server.network.last(RequestCode::IAP_TOPUP);
    EXPECT_EQ(report["item"], "example.vemora.store.xu_5000");
    EXPECT_EQ(report["productId"], "example.vemora.ios.xu_5000");
    EXPECT_EQ(report["token"], "77777777");
    EXPECT_FALSE(report.contains("receipt"));
    EXPECT_EQ(alice->koin, 2'005'000);

    press("\uF00D");
    EXPECT_EQ(opener().overlaysEnded, 1);
    openOverlay(routes::topup_iap);
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 1);
}

TEST_F(StorePurchase, IsReportedAgainAfterARestartWhenItsAnswerWasLost) {
    server.network.drop(RequestCode::IAP_TOPUP);
    openOverlay(routes::topup_iap);
    buy("iap_1");
    restart();
    enter();

    openOverlay(routes::topup_new);
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 2);
    const Value report = server.network.last(RequestCode::IAP_TOPUP);
    EXPECT_TRUE(report.contains("receipt"));
    EXPECT_FALSE(report.contains("token"));
    EXPECT_EQ(alice->koin, 2'002'000);

    openOverlay(routes::topup_new);
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 2);
}

TEST_F(StorePurchase, CanAlwaysBeClosed) {
    server.network.force(RequestCode::GET_KOIN_EXCHANGE, ResultCode::UNKNOWN_ERROR);
    server.network.drop(RequestCode::GET_KOIN_EXCHANGE);
    for (const double wait : {1.0, 10000.0}) {
        openOverlay(routes::topup_iap);
        step(wait);
        press("\uF00D");
        EXPECT_EQ(overlay(), "");
    }
}

class RecordingStore final : public Store {
public:
    Subscription init(const std::string&, Listener listener) override {
        deliver = std::move(listener);
        return {};
    }
    void purchase(const std::string& productId) override { calls.push_back("buy " + productId); }
    void finishTransaction(const StoreTransaction& done) override { calls.push_back("finish " + *done.identifier); }
    void consumePurchase(const std::vector<std::string>& ids) override {
        for (const auto& id : ids) calls.push_back("consume " + id);
    }

    Listener deliver;
    std::vector<std::string> calls;
};

class AndroidPurchase : public PaymentTest {
protected:
    AndroidPurchase() {
        config.platform = "Android";
        restart();
        app.provide<Store, RecordingStore>();
        enter();
        openOverlay(routes::topup_iap);
    }
    RecordingStore& store() { return app.state<RecordingStore>(); }
    void deliver(std::string identifier, State state = State::purchased) {
        store().deliver({.state = state, .productIdentifier = "example.vemora.xu_2000", .identifier = identifier});
        step(50);
    }
};

TEST_F(AndroidPurchase, IsFinishedAndConsumedOnlyAfterItsAnswerEvenWithTheOverlayClosed) {
    tapImage("iap_1");
    server.network.hold(RequestCode::IAP_TOPUP);
    deliver("paid");
    deliver("old", State::restored);
    press("\uF00D");
    EXPECT_THAT(store().calls, ElementsAre("buy example.vemora.xu_2000", "finish old"));

    store().calls.clear();
    server.network.release();
    step(50);
    EXPECT_THAT(store().calls, ElementsAre("finish paid", "consume example.vemora.xu_2000"));
}

TEST_F(AndroidPurchase, StaysPairedWithItsAnswerWhenTheStoreIsOpenedAgain) {
    server.network.hold(RequestCode::IAP_TOPUP);
    deliver("paid");
    press("\uF00D");
    openOverlay(routes::topup_iap);
    deliver("paid");  // The store hands an unfinished purchase to the overlay that opens it.
    server.network.release();
    step(50);
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 1);
    EXPECT_THAT(store().calls, ElementsAre("finish paid", "consume example.vemora.xu_2000"));
}

TEST_F(AndroidPurchase, IsNotConsumedWhenRefused) {
    server.network.force(RequestCode::IAP_TOPUP, ResultCode::BAD_REQUEST);
    deliver("refused");
    EXPECT_THAT(store().calls, ElementsAre("finish refused"));
    EXPECT_TEXT(
        "Có lỗi xảy ra trong quá trình nạp Chip, vui lòng liên hệ 1900 0000 để được hỗ trợ. Chân thành xin lỗi!!!");
}

TEST_F(AndroidPurchase, IsNotFinishedByTheAnswerToALaterOne) {
    server.network.drop(RequestCode::IAP_TOPUP);
    deliver("lost");
    deliver("answered");
    EXPECT_THAT(store().calls, testing::Not(testing::Contains("finish lost")));
}

// The server credits a purchase once, however often it is reported: a lost answer costs a delay.
TEST_F(AndroidPurchase, WhoseAnswerIsLostIsReportedAgainAndHoldsUpNoLaterOne) {
    server.network.drop(RequestCode::IAP_TOPUP);
    deliver("lost");
    deliver("answered");
    store().calls.clear();
    step(19'000);
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 1);
    step(2000);
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 2);
    EXPECT_THAT(store().calls, ElementsAre("finish lost", "consume example.vemora.xu_2000"));
    // The first answer to "lost" may yet come, and would then be taken for that of "answered".
    step(21'000);
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 3);
    EXPECT_THAT(store().calls, ElementsAre("finish lost", "consume example.vemora.xu_2000", "finish answered",
                                           "consume example.vemora.xu_2000"));
    EXPECT_EQ(alice->koin, 2'004'000);

    store().calls.clear();
    deliver("next");
    EXPECT_THAT(store().calls, ElementsAre("finish next", "consume example.vemora.xu_2000"));
    step(600'000);
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 4);
}

// The server refuses a product that it does not sell, each time it is reported.
TEST_F(AndroidPurchase, WhoseAnswerIsLateIsPairedWithItAndApologisedForOnce) {
    server.network.delay(RequestCode::IAP_TOPUP, 25'000);
    store().deliver({.state = State::purchased, .productIdentifier = "unsold", .identifier = "refused"});
    deliver("paid");
    store().calls.clear();
    step(21'000);
    EXPECT_THAT(store().calls, ElementsAre("finish refused"));
    step(5000);
    EXPECT_THAT(store().calls, ElementsAre("finish refused", "finish paid", "consume example.vemora.xu_2000"));
    EXPECT_EQ(countText("Có lỗi xảy ra trong quá trình nạp Chip, vui lòng liên hệ 1900 0000 để được hỗ trợ. Chân "
                        "thành xin lỗi!!!"),
              1)
        << describe();
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 3);
    EXPECT_EQ(alice->koin, 2'002'000);
}

TEST_F(AndroidPurchase, WithoutAnyAnswerIsReportedLessOftenAndThenOnlyWhenTheStoreIsOpened) {
    server.network.drop(RequestCode::IAP_TOPUP, server::InProcessNetwork::always);
    deliver("unheard");
    std::vector<int> sends;
    for (const double wait : {19'000, 2'000, 40'000, 80'000, 160'000, 240'000, 600'000}) {
        step(wait);
        sends.push_back(sent(RequestCode::IAP_TOPUP));
    }
    EXPECT_THAT(sends, ElementsAre(1, 2, 3, 4, 5, 5, 5));

    press("\uF00D");
    openOverlay(routes::topup_iap);
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 6);
}

}  // namespace
}  // namespace vemora::payment
