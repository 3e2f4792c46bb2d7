#pragma once

#include <map>
#include <string>

#include "server/core/protocol.h"

namespace vemora::server {

/// What modules keep across runs, each under a key of its own.
using Shelves = std::map<std::string, Value>;

/// A player or a computer opponent. It keeps its address for as long as the server runs.
struct Account {
    UserId id = 0;
    std::string username;
    std::string displayName;
    std::string avatar = "1";
    int gender = 1;  ///< 1 male, 0 female.
    std::string mobile;
    std::string passport;

    Money koin = 2'000'000;
    Money gold = 500'000;

    std::string passwordHash;  ///< Empty until the account has a name and a password of its own.
    std::string socialKey;     ///< The digest of the social token that logs it in.
    std::string guestKey;      ///< The digest of the device id whose quick login it is.
    std::string registeredOn;  ///< The digest of the device id that registered it.

    bool isBot = false;
    bool isLocked = false;
    bool isFirstPurchase = true;
    std::int64_t lastLoginDay = 0;

    Shelves state;

    Money balance(ChipType currency) const { return currency == ChipType::koin ? koin : gold; }
    /// Adds or takes money without telling the client. A balance stops at 0; returns the real change.
    Money adjust(ChipType currency, Money amount);
    /// The id on the social network, if the account is linked to it.
    std::optional<std::string> faceBookId() const;
    /// What was shelved under `key`; null when nothing was.
    const Value& stored(const std::string& key) const;
};

/// The currency that a request names: 0 is chips, anything else the premium currency.
inline ChipType currencyOf(std::int64_t number) {
    return number == 0 ? ChipType::koin : ChipType::gold;
}

Value toValue(const Shelves& shelves);
Shelves shelvesFrom(const Value& saved);

class Accounts {
public:
    /// Takes what save() gave.
    explicit Accounts(const Value& saved);
    Value save() const;

    /// Gives the account the next id.
    Account& add(Account account);

    Account* find(UserId id);
    /// Letter case does not matter.
    Account* findByName(std::string_view username);
    /// The account whose `field` holds `key`; none for an empty key.
    Account* findBy(std::string Account::*field, std::string_view key);

    /// In the order of their ids.
    std::vector<Account*> all();

private:
    std::map<UserId, Account> accounts_;
};

}  // namespace vemora::server
