#include "system/visitor.h"

#include "base/random.h"
#include "net/wire/frame.h"
#include "net/wire/payload.h"
#include "server/rooms/rooms.h"

namespace vemora::soak {

using enum server::RequestCode;
using server::RoomAction;

Visitor::Visitor(server::InProcessServer& server, Random& random, const std::string& name)
    : server_(server), random_(random), account_(server.makeAccount(name)) {}

Visitor::~Visitor() {
    server_.sessions.disconnect(*this);
}

void Visitor::join(int zoneId, Money bet, ChipType currency) {
    if (!server_.sessions.isOnline(account_)) logIn();
    account_.koin = account_.gold = 1'000'000;
    ask(JOIN_LOBBY, Value::object({{"lobbyId", zoneId}}));
    ask(JOIN_ROOM, Value::object({{"bet", bet}, {"type", currency}}));
}

void Visitor::start() {
    for (const RoomAction move : {RoomAction::SET_READY, RoomAction::START_MATCH}) {
        ask(UPDATE_PEERS, Value::object({{"type", move}}));
    }
}

void Visitor::pester(const server::Account& player) {
    auto& rooms = server_.module<server::Rooms>();
    const server::Room* room = rooms.roomOf(player);
    if (!room) return;
    if (rooms.roomOf(account_) != room) return join(room->zone.id, room->bet, room->currency);

    constexpr RoomAction moves[] = {RoomAction::SET_READY, RoomAction::SET_READY, RoomAction::SET_UNREADY,
                                    RoomAction::START_MATCH};
    switch (random_.between(0, 7)) {
        case 0: return ask(CHAT, Value::object({{"message", "Nhanh lên!"}}));
        case 1: return ask(CHANGE_OWNER, Value::object({{"userId", player.id}}));
        case 2: return ask(LEAVE_ROOM);
        case 3: return leave();
        default: return ask(UPDATE_PEERS, Value::object({{"type", random_.pick(moves)}}));
    }
}

void Visitor::leave() {
    if (server_.sessions.isOnline(account_)) server_.sessions.expire(account_);
}

void Visitor::send(const server::Message& message) {
    if (message.answers(AUTH)) sessionId_ = static_cast<std::uint32_t>(server::numberOf(message.payload, "sessionid"));
}

void Visitor::ask(server::RequestCode code, const Value& payload) {
    server_.sessions.receive(
        *this, {.code = static_cast<std::uint8_t>(code), .sessionId = sessionId_, .payload = net::pack(payload)});
}

void Visitor::logIn() {
    sessionId_ = 0;
    ask(AUTH, Value::object({{"loginType", net::LoginType::USER_PASS},
                             {"username", account_.username},
                             {"password", server::InProcessServer::defaultPassword},
                             {"device_uuid", "visitor"}}));
}

}  // namespace vemora::soak
