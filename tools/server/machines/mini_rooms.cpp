/*
 * Answers the requests of mini-games played in rooms of a fixed stake. A player subscribes to one
 * room to hear its jackpot; a spin is checked and its stake taken here, then handed to the derived
 * class through play, which can settle the jackpot with moveJackpot. Jackpots live in the server's
 * state, while subscriptions are kept in a map of this object and end with the login.
 */
#include "server/machines/mini_rooms.h"

#include <fmt/format.h>

namespace vemora::server {

// log_ is declared before name_, so it has read the name before the move.
MiniRooms::MiniRooms(Server& server, RequestCode code, std::string name)
    : Module(server), log_(server, name), name_(std::move(name)) {
    using enum net::MiniGameAction;
    on(code, SUBSCRIBE_ROOM, &MiniRooms::subscribe);
    on(code, START_MATCH, &MiniRooms::spin);
    on(code, UNSUBSCRIBE_ROOM, [this](const Request& request) -> Answer {
        subscribers_.erase(request.account.id);
        return {};
    });
    on(code, GET_USER_HISTORY, [this](const Request& request) -> Answer {
        return Value::object({{"history", log_.spinsOf(request.account)}});
    });
    on(code, GET_JACKPOT_HISTORY, [this](const Request&) -> Answer {
        return Value::object({{"history", log_.jackpots()}});
    });
    scope_ += server.sessions.loggedOut.connect([this](Account& account) { subscribers_.erase(account.id); });
}

Answer MiniRooms::subscribe(const Request& request) {
    const auto room = roomOf(request);
    if (!room) return ResultCode::BAD_REQUEST;
    subscribers_[request.account.id] = *room;
    return Value::object({{"jackpot", jackpot(*room)}});
}

Answer MiniRooms::spin(const Request& request) {
    const auto room = roomOf(request);
    if (!room) return ResultCode::BAD_REQUEST;
    if (request.account.balance(room->currency) < room->bet) return ResultCode::INVALID_CHIP_MIN_BET;
    server_.credit(request.account, room->currency, -room->bet);
    return play(request.account, *room);
}

Money MiniRooms::moveJackpot(const Account& player, const MiniRoom& room, bool isWon) {
    const Money before = jackpot(room);
    // A spin without the jackpot at a bet of 1000 adds 10; a won jackpot starts again from its
    // lowest value.
    const Money after = isWon ? room.lowestJackpot : before + jackpotShare(room.bet);
    server_.state[shelfOf(room)] = after;
    for (const auto& [id, joined] : subscribers_) {
        if (joined != room) continue;
        server_.notify(*server_.accounts.find(id), NotifyCode::NOTIFY_MINI_ROOM_CHANGED,
                       Value::object({{"jackpot", after}}));
    }
    if (!isWon) return 0;
    log_.addJackpot(player, room.bet, before);
    return before;
}

// Name, currency and bet together make the key, so rooms that differ in one of them keep separate
// jackpots.
std::string MiniRooms::shelfOf(const MiniRoom& room) const {
    return fmt::format("jackpot.{}.{}.{}", name_, static_cast<int>(room.currency), room.bet);
}

Money MiniRooms::jackpot(const MiniRoom& room) const {
    // A room with no stored jackpot starts at its lowest one.
    return server_.state[shelfOf(room)].toInteger().value_or(room.lowestJackpot);
}

}  // namespace vemora::server
