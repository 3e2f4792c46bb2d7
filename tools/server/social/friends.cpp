/*
 * Stores a friendship as two marks, one in each account's record under the other's id, and answers
 * the requests to list, add and remove friends. setFriends writes both marks together, so isFriend
 * agrees from either side. The same check adds `isFriend` to the user info answer.
 */
#include "server/social/friends.h"

#include "server/account/records.h"
#include "server/core/server.h"

namespace vemora::server {
namespace {

/// A record with a member for each friend's id.
constexpr const char* shelf = "friends";

bool isFriend(const Account& account, UserId other) {
    return account.stored(shelf).contains(std::to_string(other));
}

}  // namespace

void setFriends(Account& one, Account& other, bool areFriends) {
    // isFriend looks only for the member and not at its value, so ending a friendship relies on a
    // null mark leaving no member behind.
    const Value mark = areFriends ? Value(true) : Value();
    one.state[shelf].set(std::to_string(other.id), mark);
    other.state[shelf].set(std::to_string(one.id), mark);
}

Friends::Friends(Server& server) : Module(server) {
    on(RequestCode::GET_FRIENDS, &Friends::list);
    on(RequestCode::ADD_FRIENDS, &Friends::add);
    on(RequestCode::DELETE_FRIEND, &Friends::remove);
    amend(RequestCode::GET_USER_INFO, [](const Request& request, Value& info) {
        info.set("isFriend", isFriend(request.account, request.number("userId")));
    });
}

Answer Friends::list(const Request& request) {
    Value friends = Value::array();
    // Walks the accounts rather than the stored ids, so an id without an account is simply not
    // listed.
    for (const Account* other : server_.accounts.all()) {
        if (!isFriend(request.account, other->id)) continue;
        friends.push(userRecord(*other).set("online", appearsOnline(server_, *other)));
    }
    return Value::object({{"friends", friends.dump()}});
}

Answer Friends::add(const Request& request) {
    Account& account = request.account;
    Account* other = server_.accounts.find(request.number("friendId"));
    if (!other || other == &account) return ResultCode::INVALID_USER;
    // Adding a friend again succeeds, but doesn't notify the other side a second time.
    if (isFriend(account, other->id)) return {};

    setFriends(account, *other, true);
    server_.notify(*other, NotifyCode::ADD_FRIENDS,
                   Value::object({{"type", 0}, {"userId", account.id}, {"username", account.displayName}}));
    return {};
}

Answer Friends::remove(const Request& request) {
    Account* other = server_.accounts.find(request.number("friendId"));
    // Unlike adding, removing is refused when there is nothing to change. The other side loses the
    // friend too, without a notification.
    if (!other || !isFriend(request.account, other->id)) return ResultCode::INVALID_USER;
    setFriends(request.account, *other, false);
    return {};
}

}  // namespace vemora::server
