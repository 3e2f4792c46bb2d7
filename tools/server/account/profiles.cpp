/*
 * Serves what a logged-in player asks or changes about accounts. The constructor binds each
 * request code to a handler: members where the server is needed, free functions where the
 * request's own account is enough. Handlers check their input first and answer a refusal with a
 * ResultCode, so nothing is written until the checks have passed. Only `userInfo` looks at other
 * players' accounts; the changes go to `request.account` or, for feedback, to the server's state.
 */
#include "server/account/profiles.h"

#include <algorithm>
#include <array>

#include "base/utf8.h"
#include "server/account/credentials.h"
#include "server/account/records.h"
#include "server/account/statistics.h"
#include "server/core/server.h"

namespace vemora::server {
namespace {

// The avatar has to equal one of these exactly; "1" is also what a new account starts with.
constexpr std::array<std::string_view, 10> avatars{"1", "f1", "f2", "f3", "f4", "f5", "m1", "m2", "m3", "m4"};
constexpr std::size_t longestField = 96, longestFeedback = 4000, feedbackKept = 100;

Answer updateAvatar(const Request& request) {
    if (std::ranges::count(avatars, request.text("avatar")) == 0) return ResultCode::BAD_REQUEST;
    request.account.avatar = request.text("avatar");
    return {};
}

Answer updateInfo(const Request& request) {
    // The limit counts bytes, not letters: 40 letters of three bytes each make 120 and are
    // refused.
    const bool tooLong = std::ranges::any_of(std::array{"name", "mobile", "passport"}, [&](const char* field) {
        return request.text(field).size() > longestField;
    });
    // This stands before the first assignment, so a refused request leaves the old details whole.
    // Only the name is required.
    if (tooLong || request.text("name").empty()) return ResultCode::BAD_REQUEST;

    Account& account = request.account;
    account.displayName = request.text("name");
    // Text that is no number becomes empty here and clears the number kept before, without an
    // error.
    account.mobile = normalMobile(request.text("mobile"));
    // A passport of "0" counts as none and is stored empty, which makes `userInfo` leave the field
    // out.
    account.passport = request.text("passport") == "0" ? "" : request.text("passport");
    // Without a readable number the old gender stays; any number but 0 is stored as 1.
    if (const auto gender = request["gender"].toInteger()) account.gender = *gender != 0;
    return {};
}

}  // namespace

Profiles::Profiles(Server& server) : Module(server) {
    on(RequestCode::GET_USER_INFO, &Profiles::userInfo);
    on(RequestCode::UPDATE_AVATAR, updateAvatar);
    on(RequestCode::UPDATE_INFO, updateInfo);
    on(RequestCode::CHANGE_PASS, &Profiles::changePassword);
    on(RequestCode::LINK_ACC, &Profiles::linkAccount);
    on(RequestCode::LINK_FB, &Profiles::linkSocial);
    on(RequestCode::FEEDBACK, &Profiles::keepFeedback);
}

Answer Profiles::userInfo(const Request& request) {
    const Account* account = server_.accounts.find(request.number("userId"));
    if (!account) return ResultCode::INVALID_USER;

    const Standing standing = overallStanding(*account);
    // `user` travels as dumped text, while the fields of the standing lie beside it in the answer
    // itself.
    Value answer =
        merged(standing.record(),
               Value::object({
                   // Her own carries what her login's does: a link shows in it.
                   {"user", (account == &request.account ? ownRecord(*account) : userRecord(*account)).dump()},
                   {"allLevel", standing.level()},
                   {"isFriend", false},
                   {"vip_level", 0},
                   {"vip_exp", 0},
                   {"vip_target", 0},
                   {"bonus_point", 0},
               }));
    // Contact details go to their owner alone. Comparing addresses is enough, because an account
    // stays where it is in the map.
    if (account == &request.account) {
        if (!account->mobile.empty()) answer.set("mobile", account->mobile);
        if (!account->passport.empty()) answer.set("passport", account->passport);
    }
    return answer;
}

Answer Profiles::changePassword(const Request& request) {
    Account& account = request.account;
    const std::string current = request.text("oldPassword"), wanted = request.text("newPassword");
    if (!passwordMatches(account.passwordHash, current)) return ResultCode::REG_OLD_PASS_WRONG;
    if (wanted == current) return ResultCode::OLD_NEW_EQ_WRONG;

    const ResultCode verdict = checkNewPassword(account.username, wanted);
    // The hash changes only on success; the verdict goes back either way and tells the player the
    // reason.
    if (verdict == ResultCode::SUCCESS) account.passwordHash = hashPassword(wanted, server_.options.hashCost);
    return verdict;
}

Answer Profiles::linkAccount(const Request& request) {
    Account& account = request.account;
    // A password hash marks an account that already has its own login. The one stored below makes
    // a second call stop here, so the reward is paid once.
    if (!account.passwordHash.empty()) return ResultCode::BAD_REQUEST;
    const ResultCode verdict =
        checkNewCredentials(server_.accounts, request.text("username"), request.text("password"));
    if (verdict != ResultCode::SUCCESS) return verdict;

    account.username = request.text("username");
    account.passwordHash = hashPassword(request.text("password"), server_.options.hashCost);
    server_.credit(account, ChipType::koin, linkReward);
    return {};
}

Answer Profiles::linkSocial(const Request& request) {
    Account& account = request.account;
    if (!account.socialKey.empty() || request.text("fbToken").empty()) return ResultCode::BAD_REQUEST;
    const std::string key = digestOf(request.text("fbToken"));
    // One social key may log in only one account, so a key held by another is refused before
    // anything is stored or paid.
    if (server_.accounts.findBy(&Account::socialKey, key)) return ResultCode::REG_USER_EXIST;

    account.socialKey = key;
    server_.credit(account, ChipType::koin, linkReward);
    return {};
}

Answer Profiles::keepFeedback(const Request& request) {
    const std::string content = request.text("content");
    if (content.empty()) return ResultCode::BAD_REQUEST;

    // The list is edited as a copy and then put back whole. With 100 entries kept, the oldest, at
    // the front, makes room and the new one becomes the 100th.
    Value::Array kept = server_.state["feedback"].items();
    if (kept.size() >= feedbackKept) kept.erase(kept.begin());
    kept.push_back(Value::object({{"userId", request.account.id},
                                  {"type", request.number("type")},
                                  {"content", utf8::prefix(content, longestFeedback)}}));
    server_.state["feedback"] = std::move(kept);
    return {};
}

}  // namespace vemora::server
