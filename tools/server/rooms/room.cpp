/*
 * Keeps the table's seats in a map ordered by seat number and builds the messages and records that
 * clients receive from it. The lookups hand out pointers into that map rather than copies.
 * Broadcasts and announcements all end in send, which drops the message for a seat whose session
 * has ended. Records are built in layers: the common fields come first, then the game adds its own
 * through its describe calls.
 */
#include "server/rooms/room.h"

#include "server/account/records.h"
#include "server/account/statistics.h"
#include "server/core/server.h"

namespace vemora::server {

Room::Room(Server& server, int id, const Zone& zone, Money bet, ChipType currency)
    : server(server), id(id), zone(zone), bet(bet), currency(currency) {}

std::vector<Seat*> Room::seats() {
    std::vector<Seat*> list;
    for (auto& [order, seat] : seats_) list.push_back(&seat);
    return list;
}

std::vector<Seat*> Room::players() {
    std::vector<Seat*> list = seats();
    std::erase_if(list, [](const Seat* seat) { return !seat->isPlayer; });
    return list;
}

Seat* Room::seatOf(UserId userId) {
    for (auto& [order, seat] : seats_) {
        if (seat.id() == userId) return &seat;
    }
    return nullptr;
}

Seat* Room::playerAfter(const Seat& seat, const std::function<bool(const Seat&)>& isIn) {
    // The steps wrap round the table: with 5 seats and a start at seat 3, the order is 4, 0, 1, 2
    // and at last 3. Null means that nobody was accepted, `seat` included.
    for (int step = 1; step <= zone.seats; ++step) {
        const auto found = seats_.find((seat.seatOrder + step) % zone.seats);
        if (found != seats_.end() && found->second.isPlayer && (!isIn || isIn(found->second))) return &found->second;
    }
    return nullptr;
}

void Room::passOwner(Seat& heir) {
    ownerId_ = heir.id();
    // In an endless room only the owner's id changes; readiness stays as it is and nothing is
    // sent.
    if (isEndless()) return;
    for (auto& [order, seat] : seats_) seat.isReady = isOwner(seat);
    // Goes out before onOpen_ runs, so clients know the new owner before they get anything that
    // the callback sends.
    announce(NotifyCode::PASS_OWNER, heir);
    onOpen_();
}

void Room::send(const Seat& seat, Code code, Value payload) {
    if (!seat.hasLeft) server.notify(seat.account, code, std::move(payload));
}

void Room::broadcast(Code code, const Value& payload) {
    for (const auto& [order, seat] : seats_) send(seat, code, payload);
}

void Room::announce(Code code, const Seat& seat, const Value& payload) {
    broadcast(code, Value(payload).set("userId", seat.id()));
}

Value Room::record() const {
    Value room = Value::object({
        {"id", id},
        {"bet", bet},
        {"chipType", currency},
        {"max_player", zone.seats},
        {"quickplay", false},
        {"started", started_},
    });
    game_->describeRoom(room);
    return room;
}

Value Room::recordOf(const Seat& seat) const {
    Value user = merged(userRecord(seat.account), standingIn(seat.account, zone.id).record(zone.feat));
    user.set("seatOrder", seat.seatOrder)
        .set("isReady", seat.isReady)
        .set("owner", isOwner(seat) && !isEndless())
        .set("isPlayer", seat.isPlayer)
        .set("properties", seat.properties);
    if (started_) user.set("remainCardCount", seat.play.hand.size());
    game_->describeSeat(seat, user);
    return user;
}

Value Room::users(const Seat& viewer) const {
    Value list = Value::array({recordOf(viewer)});
    for (const auto& [order, seat] : seats_) {
        if (&seat != &viewer) list.push(recordOf(seat));
    }
    return list;
}

Value Room::infoFor(const Seat& viewer) const {
    Value info = Value::object({{"users", users(viewer).dump()}, {"room", record().dump()}});
    if (started_) {
        info.set("turnStartTime", turnStartTime_).set("currTurnUser", turn_);
        // Only the viewer's own hand is added; the other hands appear just as a count in `users`.
        if (!viewer.play.hand.empty()) info.set("cards", toValue(viewer.play.hand).dump());
    }
    game_->describeMatch(viewer, info);
    return info;
}

}  // namespace vemora::server
