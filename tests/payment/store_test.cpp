#include "app/sign_in.h"
#include "net/account.h"
#include "net/velt_client.h"
#include "net/wire/frame.h"
#include "payment/payment_test.h"
#include "screens/payment/store/purchases.h"

namespace vemora::payment {
namespace {

using testing::Contains;
using testing::ElementsAre;
using State = StoreTransaction::State;
using net::NotifyCode;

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

// The store keeps her purchase with her name: after a restart Bob logs in first, and is not credited for it.
TEST_F(StorePurchase, LostBeforeARestartIsReportedForItsBuyerOnly) {
    server.network.drop(RequestCode::IAP_TOPUP);
    openOverlay(routes::topup_iap);
    buy("iap_1");
    ASSERT_EQ(alice->koin, 2'002'000);

    restart();
    server::Account& bob = loginAs("bob");
    const Money bobsChips = bob.koin;
    app.scenes.add<Opener>(routes::main_game, app);
    open(routes::main_game);
    openOverlay(routes::topup_new);
    step(60'000);
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 1);
    EXPECT_EQ(bob.koin, bobsChips);

    restart();
    enter();
    openOverlay(routes::topup_new);
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 2);
    EXPECT_EQ(std::ranges::count_if(server.network.log,
                                    [this](const auto& request) {
                                        return request.code == RequestCode::IAP_TOPUP && request.userId == alice->id;
                                    }),
              2);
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
    void purchase(const std::string& productId, const std::string& buyer) override {
        calls.push_back("buy " + productId);
        buyers.push_back(buyer);
    }
    void finishTransaction(const StoreTransaction& done) override { calls.push_back("finish " + *done.identifier); }
    void consumePurchase(const std::vector<std::string>& ids) override {
        for (const auto& id : ids) calls.push_back("consume " + id);
    }

    Listener deliver;
    std::vector<std::string> calls;
    std::vector<std::string> buyers;  ///< Of each purchase().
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
    /// Who sent the last report.
    net::UserId reporter() const {
        for (const auto& request : std::views::reverse(server.network.log)) {
            if (request.code == RequestCode::IAP_TOPUP) return request.userId;
        }
        return 0;
    }
    void deliver(std::string identifier, State state = State::purchased) {
        store().deliver({.state = state, .productIdentifier = "example.vemora.xu_2000", .identifier = identifier});
        step(50);
    }
    /// The server ends the session, and the client goes back to the login.
    void endSession(const server::Account& account) {
        server.notify(account, NotifyCode::NOTIFY_SESSION_EXPIRED, Value::object());
        step(300);
        EXPECT_TRUE(waitForText("Phiên làm việc hết hạn, Vui lòng đăng nhập lại")) << describe();
    }
    /// Alice's report is lost on its way, and then her session ends.
    void loseReportAndEndSession(std::string identifier) {
        server.network.isSilent = true;
        deliver(std::move(identifier));
        server.network.isSilent = false;
        endSession(*alice);
    }
};

TEST_F(AndroidPurchase, IsFinishedAndConsumedOnlyAfterItsAnswerEvenWithTheOverlayClosed) {
    tapImage("iap_1");
    EXPECT_THAT(store().buyers, ElementsAre(std::to_string(alice->id)));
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

// Its answer can come only on the connection that carried it: once that is lost, the report goes again on the next.
TEST_F(AndroidPurchase, WhoseLineIsLostBeforeTheAnswerIsReportedOnceMoreOnTheNextConnection) {
    server.network.drop(RequestCode::IAP_TOPUP);
    deliver("lost");
    deliver("answered");
    step(600'000);
    press("\uF00D");
    openOverlay(routes::topup_iap);
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 1);
    EXPECT_THAT(store().calls, testing::IsEmpty());

    // Nothing goes while the client reconnects.
    server.network.refusesConnections = true;
    server.network.cutAll();
    step(20'000);
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 1);
    server.network.refusesConnections = false;
    step(10'000);
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 3);
    EXPECT_THAT(store().calls, ElementsAre("finish lost", "consume example.vemora.xu_2000", "finish answered",
                                           "consume example.vemora.xu_2000"));
    EXPECT_EQ(alice->koin, 2'004'000);
    EXPECT_FALSE(hasText("Mất kết nối với máy chủ, Vui lòng kiểm tra lại đường truyền"));

    store().calls.clear();
    deliver("next");
    EXPECT_THAT(store().calls, ElementsAre("finish next", "consume example.vemora.xu_2000"));
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 4);
}

// The server's notice of the money goes with the line that carried the report, and the report sent again on the next
// is not credited twice: only a look-up tells the client what it was paid.
TEST_F(AndroidPurchase, ReportedAgainShowsTheChipsThatItsNoticeCarriedOnTheLostLine) {
    server.network.filter = [](server::Message& message) {
        return !message.notifies(NotifyCode::UPDATE_MONEY) && !message.answers(RequestCode::IAP_TOPUP);
    };
    deliver("paid");
    server.network.filter = nullptr;
    ASSERT_EQ(alice->koin, 2'002'000);
    ASSERT_EQ(app.player.koin, 2'000'000);

    const int shown = opener().moneyShown;
    server.network.cutAll();
    step(25'000);
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 2);
    EXPECT_THAT(store().calls, ElementsAre("finish paid", "consume example.vemora.xu_2000"));
    EXPECT_EQ(alice->koin, 2'002'000);
    EXPECT_EQ(app.player.koin, 2'002'000);
    // The bar under the store is drawn again from it.
    EXPECT_GT(opener().moneyShown, shown);
}

// A server that credits every report it receives is paid once, however long its answer takes.
TEST_F(AndroidPurchase, WhoseAnswerIsSlowIsReportedOnce) {
    server.network.delay(RequestCode::IAP_TOPUP, 90'000);
    deliver("slow");
    step(89'000);
    EXPECT_THAT(store().calls, testing::IsEmpty());
    step(2000);
    EXPECT_THAT(store().calls, ElementsAre("finish slow", "consume example.vemora.xu_2000"));
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 1);
}

// The server refuses a product that it does not sell, each time it is reported.
TEST_F(AndroidPurchase, WhoseAnswerIsLateIsPairedWithItAndApologisedForOnce) {
    for (const double late : {25'000, 45'000, 25'000}) server.network.delay(RequestCode::IAP_TOPUP, late);
    store().deliver({.state = State::purchased, .productIdentifier = "unsold", .identifier = "refused"});
    deliver("paid");
    store().calls.clear();
    step(24'000);
    EXPECT_THAT(store().calls, testing::IsEmpty());
    step(2000);
    EXPECT_THAT(store().calls, ElementsAre("finish refused"));
    step(50'000);
    EXPECT_THAT(store().calls, ElementsAre("finish refused", "finish paid", "consume example.vemora.xu_2000"));
    EXPECT_EQ(countText("Có lỗi xảy ra trong quá trình nạp Chip, vui lòng liên hệ 1900 0000 để được hỗ trợ. Chân "
                        "thành xin lỗi!!!"),
              1)
        << describe();
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 2);
    EXPECT_EQ(alice->koin, 2'002'000);
}

TEST_F(AndroidPurchase, WithoutAnyAnswerIsReportedOnceOnEachConnection) {
    server.network.drop(RequestCode::IAP_TOPUP, server::InProcessNetwork::always);
    deliver("unheard");
    std::vector<int> sends;
    for (int round = 0; round < 2; ++round) {
        step(600'000);
        press("\uF00D");
        openOverlay(routes::topup_iap);
        sends.push_back(sent(RequestCode::IAP_TOPUP));
        server.network.cutAll();
        step(10'000);
        sends.push_back(sent(RequestCode::IAP_TOPUP));
    }
    EXPECT_THAT(sends, ElementsAre(1, 2, 2, 3));
    EXPECT_THAT(store().calls, testing::IsEmpty());
}

// The client gives its connection up, and the player is on the login, where nothing is sent.
TEST_F(AndroidPurchase, WaitingForALostAnswerLeavesTheLoginAlone) {
    server.network.drop(RequestCode::IAP_TOPUP);
    deliver("lost");
    server.network.refusesConnections = true;
    server.network.cutAll();
    ASSERT_TRUE(waitForText("Quá thời gian kết nối, Vui lòng đăng nhập lại", 90'000)) << describe();
    ASSERT_TRUE(waitForImage("btn_login")) << describe();
    step(300);
    tapText(app.dictionary.getString("login.forgot_password"));
    step(300);
    ASSERT_EQ(overlay(), routes::forgot_password.name);

    step(300'000);
    EXPECT_EQ(overlay(), routes::forgot_password.name);
    EXPECT_FALSE(hasText("Mất kết nối với máy chủ, Vui lòng kiểm tra lại đường truyền")) << describe();
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 1);
}

// A report lost on its way waits for its buyer, whoever logs in on the client meanwhile.
TEST_F(AndroidPurchase, IsReportedOnlyForItsBuyer) {
    loseReportAndEndSession("alices");
    server::Account& bob = loginAs("bob");
    const Money bobsChips = bob.koin;
    step(60'000);
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 0);
    EXPECT_THAT(store().calls, testing::IsEmpty());

    endSession(bob);
    loginAs("alice");
    step(300);
    ASSERT_EQ(sent(RequestCode::IAP_TOPUP), 1);
    EXPECT_EQ(reporter(), alice->id);
    EXPECT_THAT(store().calls, ElementsAre("finish alices", "consume example.vemora.xu_2000"));
    EXPECT_EQ(alice->koin, 2'002'000);
    EXPECT_EQ(bob.koin, bobsChips);
}

// Bob logs in on the client while the answer to Alice's report is on its way, and it comes after his login's answer.
// It can come only on the connection that carried her report, and his login opened another.
TEST_F(AndroidPurchase, OfTheNextPlayerIsSettledByItsOwnAnswerWhenTheOneBeforeComesLate) {
    server.network.hold(RequestCode::IAP_TOPUP);
    deliver("alices");
    endSession(*alice);
    server::Account& bob = loginAs("bob");
    server.network.release();
    step(300);
    const Money bobsChips = bob.koin;

    deliver("bobs");
    EXPECT_EQ(reporter(), bob.id);
    EXPECT_THAT(store().calls, ElementsAre("finish bobs", "consume example.vemora.xu_2000"));
    EXPECT_EQ(bob.koin, bobsChips + 2000);
    server.network.force(RequestCode::IAP_TOPUP, ResultCode::BAD_REQUEST);
    deliver("refused");
    EXPECT_THAT(store().calls, Contains("finish refused"));
    EXPECT_TEXT(
        "Có lỗi xảy ra trong quá trình nạp Chip, vui lòng liên hệ 1900 0000 để được hỗ trợ. Chân thành xin lỗi!!!");

    store().calls.clear();
    endSession(bob);
    loginAs("alice");
    step(300);
    EXPECT_THAT(store().calls, ElementsAre("finish alices", "consume example.vemora.xu_2000"));
    EXPECT_EQ(alice->koin, 2'002'000);
}

// A server that answers one report twice: the repeat pairs with no report, and the next one keeps its own answer.
TEST_F(AndroidPurchase, AfterARepeatedAnswerIsSettledByItsOwn) {
    server.network.repeat(RequestCode::IAP_TOPUP);
    deliver("first");
    server.network.force(RequestCode::IAP_TOPUP, ResultCode::BAD_REQUEST);
    deliver("refused");
    deliver("third");
    EXPECT_THAT(store().calls, ElementsAre("finish first", "consume example.vemora.xu_2000", "finish refused",
                                           "finish third", "consume example.vemora.xu_2000"));
    EXPECT_EQ(countText("Có lỗi xảy ra trong quá trình nạp Chip, vui lòng liên hệ 1900 0000 để được hỗ trợ. Chân "
                        "thành xin lỗi!!!"),
              1);
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 3);
}

// The server answers a report with a payload that cannot be read. A success may have credited the purchase: it waits,
// unsent, for the next connection, and is settled once there. A refusal is a refusal all the same.
TEST_F(AndroidPurchase, WhoseAnswerCannotBeReadIsSettledByItsResult) {
    // The answer's payload, an empty map, becomes a byte that starts no value.
    const auto unreadable = [](ResultCode result) {
        std::string frame = net::buildVeltResponse(RequestCode::IAP_TOPUP, result, Value::object());
        frame.back() = '\xC1';
        return frame;
    };
    server.network.drop(RequestCode::IAP_TOPUP, 2);
    deliver("unread");
    server.network.inject(*alice, unreadable(ResultCode::SUCCESS));
    step(50);
    store().deliver({.state = State::purchased, .productIdentifier = "unsold", .identifier = "refused"});
    step(50);
    server.network.inject(*alice, unreadable(ResultCode::BAD_REQUEST));
    step(300);
    EXPECT_THAT(store().calls, ElementsAre("finish refused"));
    EXPECT_EQ(countText("Có lỗi xảy ra trong quá trình nạp Chip, vui lòng liên hệ 1900 0000 để được hỗ trợ. Chân "
                        "thành xin lỗi!!!"),
              1)
        << describe();

    deliver("next");
    step(60'000);
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 3);
    EXPECT_THAT(store().calls, ElementsAre("finish refused", "finish next", "consume example.vemora.xu_2000"));

    store().calls.clear();
    server.network.cutAll();
    step(10'000);
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 4);
    EXPECT_THAT(store().calls, ElementsAre("finish unread", "consume example.vemora.xu_2000"));
    EXPECT_EQ(alice->koin, 2'004'000);
    step(60'000);
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 4);
}

// The server no longer holds her session when the report reaches it, as when she has logged in on another device:
// that answer says nothing of the purchase, which waits for her next login.
TEST_F(AndroidPurchase, AnsweredForASessionThatHasEndedWaitsForHerNextLogin) {
    server.sessions.expire(*alice);
    deliver("late");
    ASSERT_TRUE(waitForText("Phiên làm việc hết hạn, Vui lòng đăng nhập lại")) << describe();
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 1);
    EXPECT_THAT(store().calls, testing::IsEmpty());
    EXPECT_FALSE(
        hasText("Có lỗi xảy ra trong quá trình nạp Chip, vui lòng liên hệ 1900 0000 để được hỗ trợ. Chân "
                "thành xin lỗi!!!"))
        << describe();

    loginAs("alice");
    step(300);
    EXPECT_THAT(store().calls, ElementsAre("finish late", "consume example.vemora.xu_2000"));
    EXPECT_EQ(alice->koin, 2'002'000);
}

// A login whose answer opens a session but brings no readable record of its player has failed: nothing is reported
// under that session, for her or for the player before.
TEST_F(AndroidPurchase, IsNotReportedUnderALoginWithoutItsRecord) {
    loseReportAndEndSession("alices");
    server::Account& bob = server.makeAccount("bob");
    const Money bobsChips = bob.koin;
    server.network.filter = [](server::Message& message) {
        if (message.answers(RequestCode::AUTH)) message.payload.set("desc", "{");
        return true;
    };
    app.client.loginWithUserAndPassword("bob", server::InProcessServer::defaultPassword, describeClient(app));
    openOverlay(routes::loading_screen);
    server.network.filter = nullptr;
    ASSERT_TRUE(waitForText(app.dictionary.getString("loading_scene.connection_error") + " (0)")) << describe();

    step(60'000);
    EXPECT_EQ(sent(RequestCode::IAP_TOPUP), 0);
    EXPECT_THAT(store().calls, testing::IsEmpty());
    EXPECT_EQ(bob.koin, bobsChips);
}

}  // namespace
}  // namespace vemora::payment
