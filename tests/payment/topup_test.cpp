/*
 * Drives the top-up overlay through its card, SMS and agent tabs, against a scripted server and a
 * recording device. A test sets up client state or scripted answers first, since the overlay asks
 * for its configuration as it opens, then calls openTopup and works by visible captions, images
 * and field numbers. Results are read from three sides: the texts shown, the requests that the
 * server counted, and the URLs or log messages that the system recorded. SMS offers come over the
 * game connection and agents over HTTP, so either source can fail alone.
 */
#include "app/services/mini_games.h"
#include "app/services/promotions.h"
#include "net/account.h"
#include "net/velt_client.h"
#include "payment/payment_test.h"
#include "screens/payment/unknown_outcome.h"
#include "screens/table_params.h"

namespace vemora::payment {
namespace {

class Topup : public PaymentTest {
protected:
    void openTopup() {
        openOverlay(routes::topup_new);
        step(100);
    }
    void promote() {
        app.state<Promotions>().promotionTable = {.isPromotion = true,
                                                  .cardPromotion = true,
                                                  .smsPromotion = true,
                                                  .cardMultiplyCase = 2,
                                                  .smsMultiplyCase = 1.5};
    }
    // Groups the offers by provider, keeping their order. The pair {"VT", 20'000} becomes an offer
    // of 10'000 gold with the short code "820000", so a test can tell from a code which price was
    // tapped.
    void offerSms(const std::vector<std::pair<std::string, Money>>& offers) {
        Value lists = Value::object();
        for (const auto& [provider, money] : offers) {
            const Value offer = Value::object({{"provider", provider},
                                               {"money", money},
                                               {"gold", money / 2},
                                               {"message", "NAP &" + provider},
                                               {"shortCode", "8" + std::to_string(money)}});
            // Takes the provider's list so far, adds the offer and stores the result again, so a
            // second offer for "VT" joins the first instead of replacing it.
            lists.set(provider, Value(lists[provider]).push(offer));
        }
        // The lists travel as JSON text inside the "value" string, not as a nested object.
        server.network.force(RequestCode::GET_SMS_CONFIG, Value::object({{"value", lists.dump()}}));
    }
    void answerAgents(const Value& data) {
        server.http.replace("dealer_cfg", {200, Value::object({{"status", 0}, {"data", data}}).dump()});
    }
};

TEST_F(Topup, OffersOnlyTwoTabsAtATableAndAfterABet) {
    // The limit lies between the two cases: 120 seconds after globalExpire the agents' tab is
    // still withheld, and at 121 it is there.
    for (const auto& [secondsAgo, hasAllTabs] : {std::pair{120, false}, {121, true}}) {
        app.state<MiniGames>().globalExpire = clock.epochSeconds() - secondsAgo;
        openTopup();
        EXPECT_TEXT("SMS");
        EXPECT_EQ(hasText("ĐẠI LÝ"), hasAllTabs) << secondsAgo;
    }

    // The loop has left globalExpire 121 seconds back, which by itself allows all tabs, so here
    // only the table scene can be what hides the agents.
    app.scenes.add<Opener>(routes::ingame, app);
    open(routes::ingame);
    openTopup();
    EXPECT_FALSE(hasText("ĐẠI LÝ"));
    app.scenes.hideOverlay();
    EXPECT_EQ(opener().overlaysEnded, 0);
}

TEST_F(Topup, ClosingGivesTheSceneBeneathItsListenersBackAndLeavesItsTweens) {
    int profiles = 0;
    opener().scope() += app.client.addRequestListener(net::onGetUserInfoDone, [&](auto, auto&, auto&) { ++profiles; });
    Node& moving = opener().add<Group>();
    // The tween is started before the overlay opens and is still running then, so reaching 100
    // shows that neither opening nor closing removed it.
    moving.tweenTo({.x = 100, .time = 2000});

    openTopup();
    tapText("\uF053");
    step(1500);
    EXPECT_EQ(overlay(), "");
    EXPECT_EQ(opener().overlaysEnded, 1);
    EXPECT_EQ(moving.x, 100);

    app.client.getUserInfo(alice->id);
    step(50);
    // Exactly one: a listener that was not given back would leave 0, and one given back twice
    // would count 2.
    EXPECT_EQ(profiles, 1);
}

TEST_F(Topup, AFailedConfigurationLeavesTheOtherTabsWorking) {
    server.network.force(RequestCode::GET_SMS_CONFIG, ResultCode::UNKNOWN_ERROR);
    openTopup();
    EXPECT_FALSE(hasText("NẠP THẺ"));
    EXPECT_EQ(sent(RequestCode::GET_KOIN_EXCHANGE), 0);
    // The agents' list comes over HTTP, so the failed SMS configuration must not keep this tab
    // from filling.
    press("ĐẠI LÝ");
    EXPECT_TEXT("Mai Vàng");
}

TEST_F(Topup, ACardIsCheckedThenCreditedOnceAndNeverLogged) {
    openTopup();
    shot("payment/card");
    EXPECT_FALSE(hasText("200%"));
    fill(0, "DEMO50000");
    // Five characters are too few for a serial and six are enough: this one is refused before any
    // request leaves, while "987654" below is sent.
    fill(1, "98765");
    press("NẠP THẺ");
    EXPECT_TEXT(app.dictionary.getString("mobile_card.validate_length_texfield"));
    EXPECT_EQ(sent(RequestCode::CARD_TOPUP), 0);

    wheel({160, 500}, {0, 10});
    step(500);
    tapImage("card_normal_vcard.png");
    EXPECT_TEXT("Thẻ Vcard");
    fill(1, "987654");
    press("NẠP THẺ");
    // Field 0 is the PIN and field 1 the serial. Only the serial was filled again, so this also
    // shows that the refusal and the choice of another card kept the PIN.
    EXPECT_EQ(server.network.last(RequestCode::CARD_TOPUP),
              Value::object({{"serial", "987654"}, {"pin", "DEMO50000"}, {"provider", "VCARD"}}));
    EXPECT_TEXT(app.dictionary.getString("mobile_card.request_success"));

    press("NẠP THẺ");
    EXPECT_TEXT(app.dictionary.getString("mobile_card.request_failed"));
    // Read after both presses, so a second credit for the same card would show in this balance.
    EXPECT_EQ(alice->gold, 600'000);
    EXPECT_THAT(system.log.messages, testing::Each(testing::Not(testing::ContainsRegex("DEMO50000|987654"))));
}

// The card may have been redeemed: the tab says that it does not know, and asks for the balances.
TEST_F(Topup, ACardWhoseAnswerCannotBeReadDoesNotInviteAnotherCard) {
    openTopup();
    fill(0, "DEMO50000");
    fill(1, "987654");
    // Only the answer is lost; the server still handles the card. That leaves the request open for
    // the unreadable answer injected below.
    server.network.drop(RequestCode::CARD_TOPUP);
    press("NẠP THẺ");
    const int lookUps = sent(RequestCode::GET_USER_INFO);
    const auto code = static_cast<char>(RequestCode::CARD_TOPUP);
    // The length of 8 is given because the bytes contain zeros, at which a plain C string would
    // end.
    server.network.inject(*alice, std::string("\x01") + code + std::string("\x00\x00\x03\x00\x00\x00\x01\xC1", 8));
    step(300);
    EXPECT_TRUE(hasTextContaining("Chưa rõ kết quả nạp thẻ.")) << describe();
    EXPECT_FALSE(hasText(app.dictionary.getString("mobile_card.request_failed")));
    // The count was taken after the press, so the one extra look-up is the tab's reaction to the
    // unreadable answer.
    EXPECT_EQ(sent(RequestCode::GET_USER_INFO), lookUps + 1);
    EXPECT_EQ(app.player.gold, alice->gold);
}

TEST_F(Topup, APromotionTagsTheFirstTilesAndRaisesTheAmounts) {
    promote();
    openTopup();
    // The tags are the factors from promote() as percentages: 2 gives "200%" for cards and 1.5
    // gives "150%" for SMS.
    EXPECT_EQ(countText("200%"), 3);
    EXPECT_TEXT("30.000 Ruvo");
    EXPECT_TEXT("60.000 Ruvo");
    shot("payment/card_promotion");

    press("SMS");
    EXPECT_EQ(countText("150%"), 2);
    EXPECT_TEXT("Khuyến mãi: 7.500 Ruvo");
    shot("payment/sms");
}

TEST_F(Topup, AnSmsSlotHoldsOnlyTheSelectedProvidersOffer) {
    offerSms({{"VT", 20'000}, {"VT", 10'000}, {"MOBI", 5000}, {"NEW", 30'000}});
    openTopup();
    press("SMS");
    EXPECT_TRUE(hasImage("mobi_select"));
    tapImage("viettel_normal");
    tapText("NAP &VT >> 820000");
    tapText("Nạp 10.000 Đồng được 5.000 Ruvo");
    // The space and the ampersand of "NAP &VT" must be escaped; a bare ampersand would end the
    // body and start another parameter of the URL.
    EXPECT_THAT(system.device.openedUrls,
                testing::ElementsAre("sms:820000?body=NAP%20%26VT", "sms:810000?body=NAP%20%26VT"));

    // The place is noted while Viettel's offer still fills it, because the text to find it by is
    // gone once the other provider is selected. MOBI has a single offer, so the same spot must
    // then open nothing.
    const Vec2 secondSlot = findText("NAP &VT >> 820000")->node->stageBounds().centre();
    tapImage("mobi_normal");
    EXPECT_EQ(countText("xxx >> yyy"), 2);
    tap(secondSlot);
    EXPECT_EQ(system.device.openedUrls.size(), 2);
    shot("payment/sms_unfilled");
}

TEST_F(Topup, AgentsAreAskedForUntilAListHasBeenShown) {
    openTopup();
    server.http.isOnline = false;
    press("ĐẠI LÝ");
    EXPECT_TEXT("Chức năng đang tạm khoá");
    server.http.isOnline = true;
    // Both answers count as locked: one without any "agency", and one whose list is empty even
    // though "locked" is 0.
    for (const Value& locked : {Value::object(), Value::object({{"agency", Value::array()}, {"locked", 0}})}) {
        answerAgents(locked);
        press("ĐẠI LÝ");
        // Exactly one notice, so pressing the tab again does not stack a second on the first.
        EXPECT_EQ(countText("Chức năng đang tạm khoá"), 1);
    }

    server.http.restore("dealer_cfg");
    press("ĐẠI LÝ");
    press("ĐẠI LÝ");
    // One request while offline, two for the locked answers and one after the restore. The second
    // press adds none, as the list is already shown.
    EXPECT_EQ(server.http.count("dealer_cfg"), 4);
    EXPECT_FALSE(hasText("Chức năng đang tạm khoá"));
    shot("payment/agents");

    tapImage("btn_fb_small");
    EXPECT_THAT(system.device.openedUrls, testing::ElementsAre(testing::EndsWith("/pages/welcome")));
    press("Chuyển Ruvo");
    EXPECT_TEXT("Tên tài khoản: Phát Tài");
    EXPECT_EQ(sent({RequestCode::GET_CONFIG, ConfigType::TRANSFER_GOLD}), 1);
}

// Only a look-up of the balances takes her own record as balances.
TEST_F(Topup, AnAgentsAccountIsLookedUpEvenWhenItIsThePlayersOwn) {
    answerAgents(
        Value::object({{"agency", Value::array({Value::object({{"name", "Chính mình"}, {"userId", alice->id}})})}}));
    openTopup();
    press("ĐẠI LÝ");
    press("Chuyển Ruvo");
    EXPECT_TEXT("Tên tài khoản: " + alice->displayName);
}

// The look-up's answer went with the session before, and the next one starts without it.
TEST_F(Topup, AnAgentWhoIsThePlayerIsLookedUpAfterALookUpOfTheBalancesLostWithTheSession) {
    answerAgents(
        Value::object({{"agency", Value::array({Value::object({{"name", "Chính mình"}, {"userId", alice->id}})})}}));
    // Must come before the balances are asked for, so that this look-up is the one left without an
    // answer when the session expires. Were it still awaited after the new login, her record would
    // be taken as balances and no name would appear.
    server.network.drop(RequestCode::GET_USER_INFO);
    askBalancesAgain(app);
    server.notify(*alice, net::NotifyCode::NOTIFY_SESSION_EXPIRED, Value::object());
    step(300);
    loginAs("alice");
    open(routes::main_game);

    openTopup();
    press("ĐẠI LÝ");
    press("Chuyển Ruvo");
    EXPECT_TEXT("Tên tài khoản: " + alice->displayName);
}

TEST_F(Topup, AnAgentWithoutAnAccountCannotBePaid) {
    // The agent has neither a user ID nor a page: the page button must open nothing, and paying
    // must end in a message instead of a look-up of some default account.
    answerAgents(Value::object({{"agency", Value::array({Value::object({{"name", "Vô danh"}})})}}));
    openTopup();
    press("ĐẠI LÝ");
    tapImage("btn_fb_small");
    EXPECT_TRUE(system.device.openedUrls.empty());
    press("Chuyển Ruvo");
    EXPECT_TEXT("Tài khoản không tồn tại");
}

}  // namespace
}  // namespace vemora::payment
