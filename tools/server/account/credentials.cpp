/*
 * Finds the account that a login stands for and checks the details of new ones. A login by
 * password must match an existing account, while one by token or device makes an account at first
 * sight. The checks return the first rule broken, or `SUCCESS`.
 */
#include "server/account/credentials.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "server/core/secrets.h"

namespace vemora::server {
namespace {

constexpr std::size_t shortestName = 4, longestName = 25;
constexpr std::size_t shortestPassword = 6, longestPassword = 64;

Account* byPassword(Accounts& accounts, const Value& login) {
    Account* account = accounts.findByName(textOf(login, "username"));
    // An unknown name and a wrong password give the same null.
    return account && passwordMatches(account->passwordHash, textOf(login, "password")) ? account : nullptr;
}

// Finds an account by the digest of a credential in `field`, or adds one. Only the digest is
// stored, so lookups must hash in the same way.
Account* byKey(Accounts& accounts, std::string Account::*field, const std::string& credential, const char* title) {
    // Otherwise all logins that lack the credential would share one account.
    if (credential.empty()) return nullptr;
    const std::string key = digestOf(credential);
    if (Account* known = accounts.findBy(field, key)) return known;

    Account& account = accounts.add({});
    account.*field = key;
    account.username = fmt::format("user_{}", account.id);  // Nobody can register a name with "_".
    account.displayName = fmt::format("{} {}", title, account.id);
    return &account;
}

}  // namespace

Account* identify(Accounts& accounts, const Value& login) {
    // A missing or unknown type matches none of the cases and ends in null.
    const auto is = [&](net::LoginType type) { return login["loginType"].toInteger() == Code(type).value; };
    if (is(net::LoginType::USER_PASS)) return byPassword(accounts, login);
    if (is(net::LoginType::FACEBOOK)) return byKey(accounts, &Account::socialKey, textOf(login, "fbToken"), "Bạn");
    if (is(net::LoginType::QUICK_LOGIN))
        return byKey(accounts, &Account::guestKey, textOf(login, "device_uuid"), "Khách");
    return nullptr;
}

ResultCode checkNewCredentials(Accounts& accounts, std::string_view username, std::string_view password) {
    // Letters go in as `unsigned char` because `isalnum` is undefined for negative values. An
    // empty name passes here and fails on its length.
    const bool isPlain = std::ranges::all_of(username, [](unsigned char letter) { return std::isalnum(letter); });
    if (!isPlain || username.size() < shortestName || username.size() > longestName)
        return ResultCode::INVALID_USERNAME;
    if (accounts.findByName(username)) return ResultCode::REG_USER_EXIST;
    return checkNewPassword(username, password);
}

ResultCode checkNewPassword(std::string_view username, std::string_view password) {
    // Lengths are in bytes. This test comes first, so the password "abcd" for the user "abcd" is
    // reported as too short, not as equal.
    if (password.size() < shortestPassword || password.size() > longestPassword) return ResultCode::REG_PASS_LEN_WRONG;
    return password == username ? ResultCode::REG_USER_EQ_PASS : ResultCode::SUCCESS;
}

std::string normalMobile(std::string_view text) {
    // Strips every leading "+" and "0": "+00123" becomes "123". If nothing else is there,
    // `find_first_not_of` gives `npos`, and the `min` removes just the whole text.
    text.remove_prefix(std::min(text.find_first_not_of("+0"), text.size()));
    // One other character, even a space or a dash, makes the result empty, so callers must take ""
    // as no number.
    return std::ranges::all_of(text, [](unsigned char digit) { return std::isdigit(digit); }) ? std::string(text) : "";
}

}  // namespace vemora::server
