#pragma once

#include <array>
#include <deque>
#include <map>

#include "server/rooms/room.h"

namespace vemora::server {

class Rooms;

void addBauCua(Rooms& rooms);
void addXocDia(Rooms& rooms);

/// The dealer of a dice table: endless rounds in which everybody bets against the house. A stake leaves the balance
/// when it is placed, and comes back when it wins, is cleared, or its player's session ends before the bowl is opened.
/// A player who has stakes on the round is asked to wait for the bowl before leaving.
class DiceGame : public Game {
public:
    enum class State { DEAL, BET, WAIT, END, CALCULATE };
    static constexpr int doorCount = 6;

    DiceGame(Room& room, int mostDoors, std::size_t historyLength);

    void start() override;
    Answer move(Seat& seat, RoomAction action, const Value& payload) override;
    void leaving(Seat& seat) override { refund(seat); }
    bool holdsLeaver(const Seat& seat) const override { return state_ < State::END && !stakesOf(seat).empty(); }

    void describeRoom(Value& room) const override;
    void describeSeat(const Seat& seat, Value& user) const override;
    void describeMatch(const Seat& viewer, Value& info) const override;

protected:
    struct Throw {
        Value vi;
        std::map<int, Money> odds;  ///< What each winning door pays for a stake of 1, beside the stake itself.
        Value amounts;              ///< The game's own fields of END_MATCH.
    };

    virtual void beginRound() {}
    virtual Throw openBowl() = 0;
    /// What the room record of a bet notice has beyond the common fields.
    virtual Value roundFields() const { return Value::object(); }

    Money totalOn(int door) const;

private:
    using Stakes = std::map<int, Money>;  ///< By door.

    void enter(State state);
    void settle();
    ResultCode setBet(Seat& seat, std::int64_t pot, Money bet);
    ResultCode clearBet(Seat& seat);
    void refund(Seat& seat);
    void sendBotsToBet();
    const Stakes& stakesOf(const Seat& seat) const;

    const int mostDoors_;
    const std::size_t historyLength_;
    State state_ = State::DEAL;
    Millis stateEnd_ = 0;
    std::map<UserId, Stakes> stakes_;
    std::deque<Value> history_;
    Scope stateTimers_;
};

}  // namespace vemora::server
