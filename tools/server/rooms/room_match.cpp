/*
 * Carries a match from its start to its results. beginMatch clears what the seats hold from the
 * last match and hands control to the game, which deals, opens turns and moves money through pay;
 * finish or reportResults then sends the outcome and emits it for each player. Waits for moves are
 * kept by seat and end with the turn, while the timers in matchTimers_ last until finish.
 */
#include <utility>

#include "server/core/server.h"
#include "server/rooms/room.h"

namespace vemora::server {

void Game::start() {
    // A game that keeps this start does nothing in an endless room, and ends a card match as soon
    // as it has been announced.
    if (room_.isEndless()) return;
    room_.announceStart();
    room_.finish();
}

Answer Game::move(Seat&, RoomAction, const Value&) {
    return ResultCode::BAD_REQUEST;
}

void Room::beginMatch() {
    started_ = true;
    // Cleared here and not in finish, so the results of a match can still be read until the next
    // one begins. The game starts last, on clean seats, because it may deal or even finish the
    // match before it returns.
    for (auto& [order, seat] : seats_) seat.play = {};
    endTurn();
    game_->start();
}

Cards Room::deal(int cardsEach) {
    const std::vector<Seat*> receivers = players();
    Deal dealt = server.dealer.deal(static_cast<int>(receivers.size()), cardsEach);
    // Hands go to players in seat order; a watcher gets none.
    for (std::size_t i = 0; i < receivers.size(); ++i) receivers[i]->play.hand = std::move(dealt.hands[i]);
    return dealt.stock;
}

void Room::announceStart(const Value& properties) {
    for (const auto& [order, seat] : seats_) sendStart(seat, properties);
}

void Room::sendStart(const Seat& seat, const Value& properties) {
    const Value cards = seat.play.hand.empty() ? Value() : toValue(seat.play.hand);
    send(seat, NotifyCode::START_MATCH, Value::object({{"cards", cards}, {"properties", properties}}));
}

void Room::awaitMove(const Seat& seat, std::function<void()> autoMove, MoveTime time) {
    // With the default times a player has 30'000 + 1000 = 31'000 ms, and an automatic seat moves
    // after 1200 ms. `extraPause` lengthens only the automatic delay, so a game that animates must
    // allow for it in `limit` itself.
    const Millis delay = seat.isAutomatic() ? botPause + time.extraPause : time.limit + grace;
    waits_[seat.seatOrder] = server.timers.after(delay, std::move(autoMove));
}

void Room::beginTurn(const Seat& seat, std::function<void()> autoMove, MoveTime time) {
    // Must come first: it would erase the new wait and reset the new turn.
    endTurn();
    turn_ = seat.id();
    awaitMove(seat, std::move(autoMove), time);
}

void Room::endTurn() {
    waits_.clear();
    turn_.reset();
    turnStartTime_ = server.now();
}

void Room::after(Millis delay, std::function<void()> call) {
    matchTimers_ += server.timers.after(delay, std::move(call));
}

Money Room::pay(Seat& seat, Money amount) {
    // The table tells its seats; one whose session has gone is told as an account, in whichever session it has now.
    const auto told = seat.hasLeft ? std::optional(UpdateMoneyTypeCode::CC) : std::nullopt;
    // With a balance of 300 and an amount of -500, `change` is -300, and only that is counted
    // below.
    const Money change = server.credit(seat.account, currency, amount, told);
    seat.play.gain += change;
    seat.play.chipChange += change;
    return change;
}

void Room::announceChipChange() {
    Value changes = Value::array();
    for (auto& [order, seat] : seats_) {
        if (seat.play.chipChange == 0) continue;
        changes.push(Value::object({{"id", seat.id()},
                                    {"chipChange", std::exchange(seat.play.chipChange, 0)},
                                    {"koin", seat.account.koin},
                                    {"gold", seat.account.gold}}));
    }
    if (!changes.items().empty()) broadcast(NotifyCode::CHIP_CHANGE, Value::object({{"users", changes.dump()}}));
}

Value Room::resultOf(const Seat& seat) const {
    return recordOf(seat)
        .set("order", seat.play.order)
        .set("chipChange", seat.play.chipChange)
        .set("extra", seat.play.extra);
}

void Room::reportResults(const Value& fields) {
    Value results = Value::array();
    for (const auto& [order, seat] : seats_) results.push(resultOf(seat));
    broadcast(GameNotifyCode::END_MATCH, merged(Value::object({{"users", results.dump()}}), fields));
    // Watchers are listed in `users` above, but no result is counted for them.
    for (const Seat* player : players()) countResult(*player);
}

void Room::finish(const Value& fields) {
    endTurn();
    matchTimers_.clear();
    // Has to run before the resets below: the records hold `remainCardCount` only while the match
    // is started, and a watcher turned into a player would have a result counted.
    reportResults(fields);

    started_ = false;
    for (auto& [order, seat] : seats_) {
        seat.askedToLeave = false;
        // The client does the same by itself, so nothing is sent.
        seat.isPlayer = true;
        seat.isReady = isOwner(seat);
    }
    // Comes last, so the callback finds the room closed to play and every seat reset.
    onOpen_();
}

void Room::endRound(Seat& seat) {
    countResult(seat);
    seat.play = {};
}

void Room::countResult(const Seat& seat) {
    server.matchFinished.emit({seat.account, zone.id, currency, seat.play.gain, seat.play.feats});
}

}  // namespace vemora::server
