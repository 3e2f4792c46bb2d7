#pragma once

#include "server/rooms/seat.h"

namespace vemora::server {

class Room;

/// The rules of one game in one room, for as long as the room lives. features.cpp names it in one line:
///
///     server.module<Rooms>().addGame<Sam>(GameKey::SAM);
///
/// In a card zone start() is called for every match, which the game ends with Room::finish. In the dice and slot
/// zones there is no ready and no owner's start: start() is called once, when the room opens, and never finishes.
class Game {
public:
    explicit Game(Room& room) : room_(room) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    virtual ~Game() = default;

    /// A zone whose game is not installed has rooms all the same; their matches end at once.
    virtual void start();
    /// An in-room action that is not one of every room. It may come from anybody in the room at any time, between
    /// matches too. The answer gets its `type` and goes out before whatever is broadcast here.
    virtual Answer move(Seat& seat, RoomAction action, const Value& payload);

    /// Between matches: whether a player who can afford the stake may get ready.
    virtual ResultCode checkReady(const Seat&) const { return ResultCode::SUCCESS; }
    /// Between matches: what a computer opponent does before it gets ready, such as setting its bet.
    virtual void prepareBot(Seat&) {}
    virtual void seated(Seat&) {}
    /// The seat is about to go: forget it, and settle what it has on the table.
    virtual void leaving(Seat&) {}
    /// Whether a player who asks to leave outside a match must stay for the end of the running round.
    virtual bool holdsLeaver(const Seat&) const { return false; }

    // These add the game's own fields to a record, or replace the common ones.

    /// To the room record.
    virtual void describeRoom(Value& /*room*/) const {}
    /// To the seat's record in a user list.
    virtual void describeSeat(const Seat&, Value& /*user*/) const {}
    /// To the GET_ROOM_INFO answer, which has `cards`, `currTurnUser` and `turnStartTime` already.
    virtual void describeMatch(const Seat& /*viewer*/, Value& /*info*/) const {}
    /// To the JOIN_ROOM answer.
    virtual void describeJoin(const Seat& /*newcomer*/, Value& /*answer*/) const {}

protected:
    Room& room_;
};

}  // namespace vemora::server
