/*
 * Ties the answers about top-ups, exchanges, transfers and cash-outs to typed listeners, and names
 * the JSON keys that fill each record. A listener pairs a code with the parts to take out of the
 * answer. The read methods are run by the record form of convert in net/reader.h, which hands each
 * a freshly made record, so an absent or unusable key leaves the default from net/payment.h in
 * place.
 */
#include "net/payment.h"

#include "net/catalogue.h"

namespace vemora::net {

using namespace catalogue;

constinit decltype(onGetSMSConfig) onGetSMSConfig = on(RequestCode::GET_SMS_CONFIG, result, onSuccess("value"));
constinit decltype(onCardTopupDone) onCardTopupDone = on(RequestCode::CARD_TOPUP, result, readablePayload);
constinit decltype(onGetKoinExchangeDone) onGetKoinExchangeDone =
    on(RequestCode::GET_KOIN_EXCHANGE, result, onSuccess("value"));
constinit decltype(onIAPTopupDone) onIAPTopupDone = on(RequestCode::IAP_TOPUP, result, readablePayload);
constinit decltype(onConvertGoldToCoinDone) onConvertGoldToCoinDone =
    on(RequestCode::GOLD_TO_KOIN, result, readablePayload);
constinit decltype(onTransferGoldDone) onTransferGoldDone = on(RequestCode::TRANSFER_GOLD, result, readablePayload);
constinit decltype(onGetConfigDone) onGetConfigDone = on(RequestCode::GET_CONFIG, result, field("data"), field("type"));
constinit decltype(onRewardListDone) onRewardListDone = on(RequestCode::REWARD_LIST, result, field("data"));
constinit decltype(onCashOutDone) onCashOutDone = on(RequestCode::CASH_OUT, result, readablePayload);
constinit decltype(onCashoutHistoryDone) onCashoutHistoryDone = on(RequestCode::CASHOUT_HISTORY, result, field("data"));
// Listens for a Report, where the others name a RequestCode.
constinit decltype(onGetDealerConfigureDone) onGetDealerConfigureDone = on(Report::dealerConfig, result, field("data"));

void SmsTopupItem::read(const Reader& in) {
    in("provider", provider);
    in("money", money);
    in("gold", gold);
    in("message", message);
    in("shortCode", shortCode);
}

void ExchangeItem::read(const Reader& in) {
    in("type", type);
    // Read as a real, so a price of 0.99 keeps its fraction; it is clamped to maxReal either way
    // from 0.
    in("money", money);
    in("gold", gold);
}

void ConfigData::read(const Reader& in) {
    in("rate", rate);
    in("min", min);
    in("version", version);
    in("link", link);
    in("userMin", userMin);
}

void Balances::read(const Reader& in) {
    in("gold", gold);
    in("koin", koin);
}

void AgentEntry::read(const Reader& in) {
    in("name", name);
    in("tel", tel);
    in("add", add);
    in("fb", fb);
    in("userId", userId);
}

void DealerConfigRecord::read(const Reader& in) {
    // An absent list leaves agency without a value, while [] gives it an empty list, so the two
    // can be told apart.
    in("agency", agency);
    // Goes by isMarked rather than convert: a missing key gives false, and a value that toBool
    // cannot settle gives true.
    locked = in.isMarked("locked");
}

void RewardItem::read(const Reader& in) {
    in("id", id);
    in("name", name);
    in("gold", gold);
    in("image", image);
    in("type", type);
}

void IssuedCard::read(const Reader& in) {
    in("serial", serial);
    in("pin", pin);
    in("expire", expire);
}

void CashOutAnswer::read(const Reader& in) {
    in("gold", gold);
    in("status", status);
    // An entry that is not a record is left out of the list, and the others are kept.
    in("card", card);
}

void CashoutRecord::read(const Reader& in) {
    in("code", code);
    in("item", item);
    in("gold", gold);
    in("status", status);
    in("requestDate", requestDate);
    in("processDate", processDate);
}

}  // namespace vemora::net
