/*
 * Tells clients what play money costs and credits card and store purchases. Offers and prices are
 * fixed tables sent as JSON text inside the answer. Both kinds of purchase pass through spend,
 * which remembers used vouchers in the server's state, so that one voucher is credited once. Cards
 * pay gold and store packages pay koin.
 */
#include "server/payment/top_ups.h"

#include <fmt/format.h>

#include <array>

#include "server/core/secrets.h"
#include "server/core/server.h"

namespace vemora::server {
namespace {

// smsOffers takes its providers from the front of this list, so the first three must stay the ones
// with SMS.
constexpr std::array cardProviders{"VT", "MOBI", "VINA", "VTC", "ZING", "VCARD"};
/// In đồng. A card buys one premium unit for each, times the promotion.
constexpr std::array<Money, 7> cardValues{10'000, 20'000, 30'000, 50'000, 100'000, 200'000, 500'000};
// A card of 10'000 credits 20'000. addPromotions announces the same factor that redeemCard
// applies.
constexpr int cardPromotion = 2;

constexpr std::size_t smsProviders = 3;
constexpr std::array<Money, 3> smsPrices{10'000, 20'000, 50'000};

struct StorePackage {
    double dollars;
    Money chips;
};
constexpr StorePackage storePackages[] = {{0.99, 2000}, {1.99, 5000}};

Answer smsOffers(const Request& request) {
    Value offers = Value::array();
    for (std::size_t index = 0; index < smsProviders; ++index) {
        for (const Money price : smsPrices) {
            // Half the price in gold: a price of 10'000 buys 5000, and its message says NAP10.
            offers.push(Value::object({
                {"provider", cardProviders[index]},
                {"money", price},
                {"gold", price / 2},
                {"message", fmt::format("DEMO {} NAP{} {}", cardProviders[index], price / 1000, request.account.id)},
                {"shortCode", "0000"},
            }));
        }
    }
    return Value::object({{"value", Value::object({{"sms", offers}}).dump()}});
}

// Card prices are listed without the promotion, which addPromotions announces separately.
Answer priceList(const Request&) {
    Value items = Value::array();
    for (const Money value : cardValues)
        items.push(Value::object({{"type", "card"}, {"money", value}, {"gold", value}}));
    for (const auto& [dollars, chips] : storePackages)
        items.push(Value::object({{"type", "iap"}, {"money", dollars}, {"gold", chips}}));
    return Value::object({{"value", items.dump()}});
}

void addPromotions(const Request&, Value& payload) {
    const auto channel = [](int multiply) {
        return Value::object(
            {{"multiply", multiply}, {"fromDate", "2020/01/01 00:00"}, {"toDate", "2099/12/31 23:59"}});
    };
    const Value channels = Value::object(
        {{"card", channel(cardPromotion)}, {"sms", channel(1)}, {"iap", channel(1).set("first_multiply", 1)}});
    payload.set("data", merged(payload["data"], channels));
}

}  // namespace

TopUps::TopUps(Server& server) : Module(server) {
    on(RequestCode::GET_SMS_CONFIG, smsOffers);
    on(RequestCode::GET_KOIN_EXCHANGE, priceList);
    on(RequestCode::CARD_TOPUP, &TopUps::redeemCard);
    on(RequestCode::IAP_TOPUP, &TopUps::creditPurchase);
    amend(RequestCode::PROMOTION_CONFIGURE, addPromotions);
}

// A card's code is "DEMO" and its value. Any serial number will do, once.
Answer TopUps::redeemCard(const Request& request) {
    const std::string provider = request.text("provider");
    if (std::ranges::count(cardProviders, provider) == 0) return ResultCode::INVALID_PROVIDER;
    const auto value =
        std::ranges::find(cardValues, request.text("pin"), [](Money each) { return fmt::format("DEMO{}", each); });
    // The order matters: spend marks the card as used, so it must run after the code has matched,
    // or a mistyped code would use up the serial number. The value is not part of the voucher, so
    // one serial cannot be redeemed again for another value.
    if (value == cardValues.end() || !spend(provider + ' ' + request.text("serial"))) return ResultCode::BAD_REQUEST;

    server_.credit(request.account, ChipType::gold, *value * cardPromotion, UpdateMoneyTypeCode::CARD);
    request.account.isFirstPurchase = false;
    return {};
}

Answer TopUps::creditPurchase(const Request& request) {
    const auto package = std::ranges::find_if(storePackages, [&](const StorePackage& each) {
        // The whole suffix is compared: ".xu_5000" picks the package of 5000, while ".xu_15000"
        // picks none.
        return request.text("item").ends_with(fmt::format(".xu_{}", each.chips));
    });
    // Without an id, purchases could not be told apart and would share one voucher.
    if (package == std::end(storePackages) || request.text("transId").empty()) return ResultCode::BAD_REQUEST;

    // A repeated report succeeds too: its first answer may have been lost.
    if (spend("store " + request.text("transId"))) {
        server_.credit(request.account, ChipType::koin, package->chips, UpdateMoneyTypeCode::IAP);
        request.account.isFirstPurchase = false;
    }
    return {};
}

// The prefix "store " keeps purchases apart from cards, whose vouchers begin with a provider.
bool TopUps::spend(const std::string& voucher) {
    Value& spent = server_.state["spentVouchers"];
    const std::string key = digestOf(voucher);
    if (spent.contains(key)) return false;
    spent.set(key, true);
    return true;
}

}  // namespace vemora::server
