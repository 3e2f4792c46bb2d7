#pragma once

#include <functional>
#include <map>
#include <memory>

#include "base/scope.h"
#include "server/lobby/zones.h"
#include "server/rooms/game.h"

namespace vemora::server {

class Server;

/// How long a move is waited for.
struct MoveTime {
    Millis limit = 30'000;  ///< The length of the client's countdown.
    Millis extraPause = 0;  ///< Keeps a computer opponent from moving during an animation, such as the deal.
};

/// One table as its game sees it: seats, messages, turns and money. Who comes, goes and gets ready is the Host's care.
class Room {
public:
    /// How long a computer opponent seems to think.
    static constexpr Millis botPause = 1200;
    /// Added to a time limit, so that a move made in the countdown's last moment still counts.
    static constexpr Millis grace = 1000;

    Room(Server& server, int id, const Zone& zone, Money bet, ChipType currency);

    Server& server;
    const int id;
    const Zone& zone;
    const Money bet;
    const ChipType currency;

    /// A dice or slot room, where play never stops.
    bool isEndless() const { return zone.category != Category::Card; }
    bool isStarted() const { return started_; }

    // Seats

    /// Players and watchers, in seat order.
    std::vector<Seat*> seats();
    /// Without the watchers.
    std::vector<Seat*> players();
    Seat* seatOf(UserId userId);
    /// The first player after `seat`, round the table, that `isIn` accepts; `seat` itself comes last.
    Seat* playerAfter(const Seat& seat, const std::function<bool(const Seat&)>& isIn = nullptr);
    Seat& owner() { return *seatOf(ownerId_); }
    bool isOwner(const Seat& seat) const { return seat.id() == ownerId_; }
    /// Sends PASS_OWNER; everybody else has to get ready again.
    void passOwner(Seat& heir);

    // Messages

    void send(const Seat& seat, Code code, Value payload = Value::object());
    void broadcast(Code code, const Value& payload = Value::object());
    /// Broadcasts `payload` with the seat's `userId` added.
    void announce(Code code, const Seat& seat, const Value& payload = Value::object());

    Value record() const;
    Value recordOf(const Seat& seat) const;
    /// Everybody's record, the viewer's first.
    Value users(const Seat& viewer) const;
    /// The GET_ROOM_INFO answer.
    Value infoFor(const Seat& viewer) const;

    // The match

    /// Gives every player a hand and returns the stock. Sends nothing.
    Cards deal(int cardsEach);
    /// Sends START_MATCH: every player gets the own hand.
    void announceStart(const Value& properties = {});
    void sendStart(const Seat& seat, const Value& properties);

    /// Calls `autoMove` when the seat has not moved in time: after a pause for a computer opponent, after the limit
    /// for a player. Several seats may be awaited at once; a second wait for the same seat replaces the first.
    void awaitMove(const Seat& seat, std::function<void()> autoMove, MoveTime time = {});
    void stopWaiting(const Seat& seat) { waits_.erase(seat.seatOrder); }
    /// Ends every wait, makes it this seat's turn and awaits its move. Sends nothing.
    void beginTurn(const Seat& seat, std::function<void()> autoMove, MoveTime time = {});
    /// Ends every wait and restarts `turnStartTime`; it is nobody's turn.
    void endTurn();
    bool isTurnOf(const Seat& seat) const { return turn_ == seat.id(); }
    /// A timer that ends with the match.
    void after(Millis delay, std::function<void()> call);

    // Money, in the room's currency. A balance stops at 0, so these return what really moved.

    Money balanceOf(const Seat& seat) const { return seat.account.balance(currency); }
    /// A negative amount is taken from the seat.
    Money pay(Seat& seat, Money amount);
    Money transfer(Seat& from, Seat& to, Money amount) { return pay(to, -pay(from, -amount)); }
    /// Sends CHIP_CHANGE with what has moved in mid-match; END_MATCH then shows only the rest.
    void announceChipChange();

    /// Ends a card match: sends END_MATCH with `users` and `fields`, counts the results and opens the room again.
    void finish(const Value& fields = Value::object({{"specialty", 0}}));
    /// For a series of matches: sends END_MATCH and counts the results, but the room stays closed until finish().
    void reportResults(const Value& fields);
    /// Starts a match. A game calls it only for the next match of a series.
    void beginMatch();
    /// In an endless room: counts the result of a seat that took part in a round, and clears its Play.
    void endRound(Seat& seat);

private:
    friend class Host;

    Value resultOf(const Seat& seat) const;
    void countResult(const Seat& seat);

    std::map<int, Seat> seats_;  ///< By seat order.
    UserId ownerId_ = 0;
    bool started_ = false;
    std::optional<UserId> turn_;
    Millis turnStartTime_ = 0;
    std::function<void()> onOpen_;  ///< Players may have to get ready again.
    std::map<int, Subscription> waits_;
    Scope matchTimers_;
    std::unique_ptr<Game> game_;
};

}  // namespace vemora::server
