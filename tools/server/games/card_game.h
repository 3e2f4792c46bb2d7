#pragma once

#include <algorithm>
#include <ranges>
#include <set>

#include "server/games/card_lists.h"
#include "server/rooms/room.h"

namespace vemora::server {

/// What the card games share: who is awaited, the pauses that let a table show things, places and payments.
class CardGame : public Game {
public:
    using Game::Game;

    void start() final;
    Answer move(Seat& seat, RoomAction action, const Value& request) override;
    void seated(Seat& seat) override { seat.properties = Value::object(); }
    void describeSeat(const Seat& seat, Value& user) const override;
    void describeMatch(const Seat& viewer, Value& info) const final;

protected:
    /// The pause after a deal, and after a move that everybody should see before the next thing happens.
    static constexpr Millis dealTime = 1500, showTime = 1000;

    /// Deals and sets the match going.
    virtual void begin() = 0;
    /// A request of a player in a running match.
    virtual ResultCode judgeMove(Seat& player, RoomAction action, const Value& request) = 0;
    /// The move of a computer opponent, or of somebody whose time ran out.
    virtual void moveFor(Seat& player) = 0;
    /// What a running match adds to a player's record, and to the room's state.
    virtual Value stateOf(const Seat& player) const = 0;
    virtual Value matchState() const { return Value::object(); }

    // The players of the running match, in seat order

    auto players() const {
        return std::views::transform(players_, [](Seat* player) -> Seat& { return *player; });
    }
    Seat* findPlayer(const std::function<bool(const Seat&)>& matches) const;
    Seat& after(const Seat& player) const { return *room_.playerAfter(player); }
    Seat& before(const Seat& player) const;
    /// The winner of the last match, if he plays this one: he may be back, but only to watch.
    Seat* lastWinner() const;
    /// The member that names a player in a notification.
    static Value about(const Seat& player) { return Value::object({{"userId", player.id()}}); }

    // Waiting

    void awaitTurn(Seat& player);
    /// All players move at the same time, each until he is done.
    void awaitEveryone(Millis limit = MoveTime{}.limit);
    /// Nobody moves until `then` has been called.
    void pause(Millis delay, std::function<void()> then);
    bool awaitsEveryone() const { return awaitsEveryone_; }

    /// Whether a player has had his say: in this round, or while everyone is awaited.
    bool isDone(const Seat& player) const { return done_.contains(player.id()); }
    void setDone(const Seat& player, bool done = true);
    bool everyoneIsDone() const { return done_.size() == players_.size(); }

    // Money and places

    Money stakes(Money count) const { return count * room_.bet; }
    /// Everybody else pays the winner `count` stakes.
    void collect(Seat& winner, int count);
    /// A payment in mid-match, shown at once.
    void payAtOnce(Seat& from, Seat& to, int count);
    /// Takes a stake from every player and tells the table; returns the sum.
    Money takeAntes();

    /// Gives each player a place from 0, by `key`; a tie goes to the earlier seat.
    template <typename Key, typename Order = std::less<>>
    void rankBy(Key key, Order order = {}) {
        std::vector<Seat*> ranked = players_;
        std::ranges::stable_sort(ranked, order, [&](const Seat* player) { return key(*player); });
        for (int place = 0; Seat * player : ranked) player->play.order = place++;
    }
    Seat& firstPlaced() const;

    /// Ends the match; the cards still held are shown.
    void finish(int specialty, Value fields = Value::object());

    std::vector<Seat*> players_;

private:
    std::set<UserId> done_;
    bool awaitsEveryone_ = false;
    UserId lastWinnerId_ = 0;
};

}  // namespace vemora::server
