/*
 * Keeps the accounts in memory, ordered by id, and converts them to and from the Value that is
 * saved. The field tables drive both `saved` and `restored`, so a field listed there is written
 * and read alike; `gender` and `state` are handled apart. `Accounts` owns the objects in a map
 * whose nodes do not move, so the pointers its lookups return stay good while accounts are added.
 */
#include "server/core/account.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace vemora::server {
namespace {

constexpr UserId firstId = 10001;

template <typename T>
using Field = std::pair<const char*, T Account::*>;

// The keys belong to the saved format: under a renamed key, values saved earlier would no longer
// be found.
constexpr Field<std::string> textFields[] = {
    {"username", &Account::username},
    {"displayName", &Account::displayName},
    {"avatar", &Account::avatar},
    {"mobile", &Account::mobile},
    {"passport", &Account::passport},
    {"passwordHash", &Account::passwordHash},
    {"socialKey", &Account::socialKey},
    {"guestKey", &Account::guestKey},
    {"registeredOn", &Account::registeredOn},
};
constexpr Field<std::int64_t> numberFields[] = {
    {"id", &Account::id}, {"koin", &Account::koin}, {"gold", &Account::gold}, {"lastLoginDay", &Account::lastLoginDay}};
constexpr Field<bool> flagFields[] = {
    {"isBot", &Account::isBot}, {"isLocked", &Account::isLocked}, {"isFirstPurchase", &Account::isFirstPurchase}};

Value saved(const Account& account) {
    Value record = Value::object({{"gender", account.gender}, {"state", toValue(account.state)}});
    for (const auto& [key, field] : numberFields) record.set(key, account.*field);
    for (const auto& [key, field] : textFields) record.set(key, account.*field);
    for (const auto& [key, field] : flagFields) record.set(key, account.*field);
    return record;
}

Account restored(const Value& record) {
    Account account{.gender = numberOf(record, "gender") != 0, .state = shelvesFrom(record["state"])};
    for (const auto& [key, field] : numberFields) account.*field = numberOf(record, key);
    for (const auto& [key, field] : textFields) account.*field = textOf(record, key);
    // A flag that cannot be read becomes false, even `isFirstPurchase`, which is true in a new
    // account.
    for (const auto& [key, field] : flagFields) account.*field = record[key].toBool().value_or(false);
    return account;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // `std::tolower` needs values in the range of unsigned char, hence the parameter types. The
    // comparison goes byte by byte.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

Money Account::adjust(ChipType currency, Money amount) {
    Money& purse = currency == ChipType::koin ? koin : gold;
    // The change is cut before it is added, so the sum cannot overflow. Taking 500 from a purse of
    // 300 returns -300 and leaves 0. The purse must already lie between 0 and `maxMoney`.
    const Money change = std::clamp(amount, -purse, maxMoney - purse);
    purse += change;
    return change;
}

std::optional<std::string> Account::faceBookId() const {
    constexpr std::size_t digitsUsed = 12;
    // Twelve hexadecimal digits are 48 bits and fit the number easily. The same key gives the same
    // id each time; an empty key, as in an unlinked account, gives none.
    if (socialKey.size() < digitsUsed) return std::nullopt;
    std::uint64_t number = 0;
    std::from_chars(socialKey.data(), socialKey.data() + digitsUsed, number, 16);
    return std::to_string(number);
}

const Value& Account::stored(const std::string& key) const {
    // The result is a reference, so the null value has to outlive the call.
    static const Value nothing;
    const auto found = state.find(key);
    return found == state.end() ? nothing : found->second;
}

Value toValue(const Shelves& shelves) {
    Value record = Value::object();
    for (const auto& [key, value] : shelves) record.set(key, value);
    return record;
}

Shelves shelvesFrom(const Value& saved) {
    return {saved.members().begin(), saved.members().end()};
}

Accounts::Accounts(const Value& saved) {
    for (const Value& record : saved.items()) accounts_.emplace(numberOf(record, "id"), restored(record));
}

Value Accounts::save() const {
    Value list = Value::array();
    for (const auto& [id, account] : accounts_) list.push(saved(account));
    return list;
}

Account& Accounts::add(Account account) {
    // One above the highest id, or 10001 for the first account; an id already set in the argument
    // is overwritten.
    const UserId id = accounts_.empty() ? firstId : accounts_.rbegin()->first + 1;
    account.id = id;
    return accounts_[id] = std::move(account);
}

Account* Accounts::find(UserId id) {
    const auto found = accounts_.find(id);
    return found == accounts_.end() ? nullptr : &found->second;
}

Account* Accounts::findByName(std::string_view username) {
    for (auto& [id, account] : accounts_) {
        if (equalIgnoringCase(account.username, username)) return &account;
    }
    return nullptr;
}

Account* Accounts::findBy(std::string Account::*field, std::string_view key) {
    for (auto& [id, account] : accounts_) {
        // Accounts without a login of this kind hold an empty text, which an empty key would
        // otherwise match.
        if (!key.empty() && account.*field == key) return &account;
    }
    return nullptr;
}

std::vector<Account*> Accounts::all() {
    std::vector<Account*> list;
    for (auto& [id, account] : accounts_) list.push_back(&account);
    return list;
}

}  // namespace vemora::server
