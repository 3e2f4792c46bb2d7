/*
 * Provides the frame that the rules of the card games plug into. start() takes down who plays,
 * resets the state of the last match and hands over to begin(); after that, requests reach the
 * rules through move() and timers reach them through moveFor(). The waiting methods settle who may
 * act next. A match closes with rankBy() and then finish(), which reads the places that rankBy()
 * gave.
 */
#include "server/games/card_game.h"

#include <algorithm>

namespace vemora::server {
namespace {

/// Computer opponents who move at the same time do so this far apart.
constexpr Millis stagger = 400;

}  // namespace

void CardGame::start() {
    players_ = room_.players();
    for (Seat& player : players()) player.properties = Value::object();
    done_.clear();
    awaitsEveryone_ = false;
    begin();
}

Answer CardGame::move(Seat& seat, RoomAction action, const Value& request) {
    // Watchers and requests outside a running match stop here, so judgeMove() can count on a
    // player of the match.
    return room_.isStarted() && seat.isPlayer ? judgeMove(seat, action, request) : ResultCode::BAD_REQUEST;
}

void CardGame::describeSeat(const Seat& seat, Value& user) const {
    if (!room_.isStarted() || !seat.isPlayer) return;
    const Value state = stateOf(seat);
    // The inner merge keeps the seat's stored properties, which the state's own "properties" would
    // otherwise replace.
    user = merged(user, state).set("properties", merged(seat.properties, state["properties"]));
}

void CardGame::describeMatch(const Seat&, Value& info) const {
    if (room_.isStarted()) info = merged(info, matchState());
}

Seat* CardGame::findPlayer(const std::function<bool(const Seat&)>& matches) const {
    const auto found = std::ranges::find_if(players_, [&](const Seat* player) { return matches(*player); });
    return found == players_.end() ? nullptr : *found;
}

Seat& CardGame::before(const Seat& player) const {
    return *findPlayer([&](const Seat& other) { return &after(other) == &player; });
}

Seat* CardGame::lastWinner() const {
    Seat* winner = room_.seatOf(lastWinnerId_);
    // A null winner is not in players_ either, so one search covers both an empty result and a
    // mere watcher.
    return std::ranges::find(players_, winner) == players_.end() ? nullptr : winner;
}

Seat& CardGame::firstPlaced() const {
    return *findPlayer([](const Seat& player) { return player.play.order == 0; });
}

void CardGame::awaitTurn(Seat& player) {
    awaitsEveryone_ = false;
    room_.beginTurn(player, [this, &player] { moveFor(player); });
}

void CardGame::awaitEveryone(Millis limit) {
    awaitsEveryone_ = true;
    for (Seat& player : players()) {
        const auto moveUnlessDone = [this, &player] {
            if (!isDone(player)) moveFor(player);
        };
        // Seats 0, 1 and 2 get extra pauses of 1500, 1900 and 2300 ms.
        room_.awaitMove(player, moveUnlessDone, {.limit = limit, .extraPause = dealTime + player.seatOrder * stagger});
    }
}

void CardGame::pause(Millis delay, std::function<void()> then) {
    // Cleared at once, not when `then` runs, so that awaitsEveryone() is already false during the
    // delay.
    awaitsEveryone_ = false;
    room_.endTurn();
    room_.after(delay, std::move(then));
}

void CardGame::setDone(const Seat& player, bool done) {
    if (done) {
        done_.insert(player.id());
    } else {
        done_.erase(player.id());
    }
}

void CardGame::collect(Seat& winner, int count) {
    for (Seat& loser : players()) {
        if (&loser != &winner) room_.transfer(loser, winner, stakes(count));
    }
}

void CardGame::payAtOnce(Seat& from, Seat& to, int count) {
    room_.transfer(from, to, stakes(count));
    room_.announceChipChange();
}

Money CardGame::takeAntes() {
    Money sum = 0;
    Value users = Value::array();
    for (Seat& player : players()) {
        // The change is seen from the player's side: three changes of -100 make a sum of 300.
        const Money change = room_.pay(player, -room_.bet);
        sum -= change;
        users.push(room_.recordOf(player).set("chipChange", change));
    }
    room_.broadcast(GameNotifyCode::NOTIFY_ON_CHICKEN_BET,
                    Value::object({{"users", users.dump()}, {"room", room_.record().dump()}}));
    return sum;
}

void CardGame::finish(int specialty, Value fields) {
    // Needs the places from rankBy(), because firstPlaced() dereferences the seat with order 0.
    lastWinnerId_ = firstPlaced().id();
    for (Seat& player : players())
        player.play.extra = Value::object({{"cards", toValue(player.play.hand).dump()}}).dump();
    room_.finish(fields.set("specialty", specialty));
}

}  // namespace vemora::server
