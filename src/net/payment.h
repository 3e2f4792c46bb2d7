#pragma once

#include <map>

#include "net/listener.h"

namespace vemora::net {

/// A store purchase for the server to credit. What is absent is not sent.
struct IapTopup {
    std::optional<std::string> item;
    std::optional<std::string> transId;
    std::optional<std::string> transDate;
    std::optional<std::string> packageName;
    std::optional<std::string> productId;
    std::optional<std::string> token;
    std::optional<std::string> receipt;
    std::string provider;
};

struct SmsTopupItem {
    std::string provider;
    Money money = 0;  ///< The price in đồng.
    Money gold = 0;
    std::string message;
    std::string shortCode;

    void read(const Reader& in);
};

struct ExchangeItem {
    std::string type;  ///< "card" or "iap".
    double money = 0;  ///< The price: đồng for a card, dollars for a store package.
    Money gold = 0;

    void read(const Reader& in);
};

/// The `data` of a configuration answer; its `type` says which fields it has.
struct ConfigData {
    std::optional<double> rate;     ///< RATE_GOLD_KOIN: chips for one unit. TRANSFER_GOLD: the share that arrives.
    std::optional<Money> min;       ///< RATE_GOLD_KOIN, TRANSFER_GOLD.
    std::optional<double> version;  ///< REWARD_CONFIG.
    std::string link;               ///< REWARD_CONFIG.
    std::optional<Money> userMin;   ///< CASHOUT_CHANNEL.

    void read(const Reader& in);
};

/// The player's balances after a payment. One that is absent stays as it was.
struct Balances {
    std::optional<Money> gold;
    std::optional<Money> koin;

    void read(const Reader& in);
};

struct AgentEntry {
    std::string name;
    std::string tel;
    std::string add;  ///< The address.
    std::string fb;
    std::optional<UserId> userId;

    void read(const Reader& in);
};

struct DealerConfigRecord {
    std::optional<std::vector<AgentEntry>> agency;
    bool locked = false;

    void read(const Reader& in);
};

struct RewardItem {
    ItemId id = 0;
    std::string name;
    Money gold = 0;
    std::string image;  ///< Outside text: check it before it becomes part of a path.
    std::optional<int> type;

    void read(const Reader& in);
};

struct IssuedCard {
    std::string serial;
    std::string pin;
    std::string expire;

    void read(const Reader& in);
};

struct CashOutAnswer {
    std::optional<Money> gold;
    std::optional<int> status;
    std::vector<IssuedCard> card;

    void read(const Reader& in);
};

struct CashoutRecord {
    std::optional<std::string> code;
    std::optional<std::string> item;
    Money gold = 0;
    std::optional<int> status;
    std::string requestDate;
    std::string processDate;

    void read(const Reader& in);
};

extern const RequestListener<ResultCode, std::map<std::string, std::vector<SmsTopupItem>>> onGetSMSConfig;
/// The answer's payload: null when it could not be read, an object otherwise.
extern const RequestListener<ResultCode, Value> onCardTopupDone;
extern const RequestListener<ResultCode, std::vector<ExchangeItem>> onGetKoinExchangeDone;
/// The answer's payload as for onCardTopupDone.
extern const RequestListener<ResultCode, Value> onIAPTopupDone;
// The answers to requests that move money come without their record where it cannot be read: a success then says
// UNKNOWN_ERROR, and the money may have moved all the same.
extern const RequestListener<ResultCode, std::optional<Balances>> onConvertGoldToCoinDone;
extern const RequestListener<ResultCode, std::optional<Balances>> onTransferGoldDone;
extern const RequestListener<ResultCode, std::optional<ConfigData>, std::optional<ConfigType>> onGetConfigDone;
extern const RequestListener<ResultCode, std::vector<RewardItem>> onRewardListDone;
extern const RequestListener<ResultCode, std::optional<CashOutAnswer>> onCashOutDone;
extern const RequestListener<ResultCode, std::vector<CashoutRecord>> onCashoutHistoryDone;
extern const RequestListener<ResultCode, std::optional<DealerConfigRecord>> onGetDealerConfigureDone;

}  // namespace vemora::net
