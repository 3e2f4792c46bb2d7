/*
 * Plays purchases and logins through the sandbox's dialogs and collects the events they send. A
 * test opens the store or signs in, answers the dialog by its button's text and then compares the
 * collected events. A restart replaces the app, so the store has to be opened and listened to
 * again afterwards.
 */
#include "app/settings_store.h"
#include "platform/social_network.h"
#include "platform/store.h"
#include "support/client/screen_test.h"

namespace vemora {
namespace {

using namespace testing;
using State = StoreTransaction::State;
using Phase = SocialLoginEvent::Phase;

struct StandIns : ScreenTest {
    // Clears the list before listening, so that it holds only what came since this opening. The
    // step gives purchases kept from earlier runs time to arrive before the caller looks.
    Store& openStore() {
        transactions.clear();
        listening = app.state<Store>().init("apple", [this](const auto& event) { transactions.push_back(event); });
        step(50);
        return app.state<Store>();
    }
    void signIn() {
        signingIn = app.state<SocialNetwork>().login([this](const auto& event) { logins.push_back(event); });
        step(50);
    }
    void answer(const char* button) {
        tapText(button);
        step(50);
    }

    std::vector<StoreTransaction> transactions;
    // Not cleared by signIn(), so the logins of several runs can be compared side by side.
    std::vector<SocialLoginEvent> logins;
    Subscription listening, signingIn;
};

TEST_F(StandIns, APurchaseIsDeliveredAgainWithItsBuyerUntilItIsFinished) {
    Store& store = openStore();
    store.purchase("example.vemora.xu_2000", "7");
    answer("Huỷ");
    store.purchase("example.vemora.xu_2000", "7");
    shot("kit/sandbox_store");
    answer("Mua thử");
    ASSERT_THAT(transactions, ElementsAre(Field(&StoreTransaction::state, State::cancelled),
                                          Field(&StoreTransaction::state, State::purchased)));
    // A copy, since openStore() empties the list.
    const StoreTransaction bought = transactions.back();
    EXPECT_EQ(bought.buyer, "7");

    restart();
    // Finishing comes after the delivery, so the list still holds the purchase here; only the next
    // opening shows that it is gone.
    openStore().finishTransaction(bought);
    EXPECT_THAT(transactions, ElementsAre(AllOf(Field(&StoreTransaction::identifier, bought.identifier),
                                                Field(&StoreTransaction::buyer, "7"))));

    restart();
    openStore();
    EXPECT_THAT(transactions, IsEmpty());
}

// Written before purchases named their buyers.
TEST_F(StandIns, APurchaseKeptWithoutItsBuyerIsDeliveredWithout) {
    app.sav.saveObject(
        "sandbox_store.dat",
        Value::object(
            {{"TEST-1-00", Value::object({{"productId", "example.vemora.xu_2000"}, {"date", "06/11/2025"}})}}));
    restart();
    openStore();
    ASSERT_THAT(transactions, ElementsAre(Field(&StoreTransaction::identifier, "TEST-1-00")));
    EXPECT_EQ(transactions[0].productIdentifier, "example.vemora.xu_2000");
    EXPECT_EQ(transactions[0].buyer, std::nullopt);
}

TEST_F(StandIns, ASocialLoginGivesTheSameAccountEveryTimeAndGoesWithItsCaller) {
    for (const char* button : {"Huỷ", "Đăng nhập thử", "Đăng nhập thử"}) {
        restart();
        signIn();
        answer(button);
    }
    ASSERT_THAT(logins, SizeIs(3));
    EXPECT_EQ(logins[0].phase, Phase::loginCancelled);
    EXPECT_EQ(logins[1].token, logins[2].token);

    GraphAnswer me;
    const auto asking = app.state<SocialNetwork>().request("v2.4/me", [&](const auto& given) { me = given; });
    signIn();
    // The account's id from the request is the token without its prefix, which ties both answers
    // to one account.
    EXPECT_EQ("sandbox-" + me.id, logins[1].token);
    // This login was left unanswered, so its dialog stays open until the cancel takes it away.
    signingIn.cancel();
    step(50);
    EXPECT_FALSE(hasText("Đăng nhập thử"));
}

TEST_F(StandIns, OutsideTheSandboxBothFailWithoutAsking) {
    config.sandbox = false;
    restart();
    openStore().purchase("example.vemora.xu_2000", "7");
    signIn();
    EXPECT_THAT(transactions, ElementsAre(Field(&StoreTransaction::state, State::failed)));
    EXPECT_THAT(logins, ElementsAre(Field(&SocialLoginEvent::phase, Phase::loginFailed)));
    EXPECT_THAT(texts(), IsEmpty());
}

}  // namespace
}  // namespace vemora
