/*
 * Runs a dice table on a chain of timers: each state lasts its fixed time and then enters the
 * next, and the last one starts a new round. Stakes are kept by player and door, can be placed and
 * cleared only during BET, and are settled on entering END, when the derived game's openBowl names
 * the winning doors and their odds. Players and bots bet through the same setBet, so the same
 * limits hold for both.
 */
#include "server/dice/dice_game.h"

#include "server/core/server.h"

namespace vemora::server {
namespace {

/// In the order of DiceGame::State.
constexpr std::array<Millis, 5> stateTimes{3000, 20'000, 4000, 6000, 2000};

constexpr std::array<Money, 4> xuChips{5000, 20'000, 100'000, 500'000};
constexpr std::array<Money, 4> ruvoChips{500, 2000, 10'000, 50'000};
constexpr int betsOfABot = 4;

const std::array<Money, 4>& chipsOf(const Room& room) {
    return room.currency == ChipType::koin ? xuChips : ruvoChips;
}

Money stakeOn(const std::map<int, Money>& stakes, int door) {
    const auto found = stakes.find(door);
    return found == stakes.end() ? 0 : found->second;
}

}  // namespace

DiceGame::DiceGame(Room& room, int mostDoors, std::size_t historyLength)
    : Game(room), mostDoors_(mostDoors), historyLength_(historyLength) {}

void DiceGame::start() {
    // Stakes outlive settle, so the records still show them during END and CALCULATE; they must go
    // before the new round takes bets.
    stakes_.clear();
    beginRound();
    room_.broadcast(GameNotifyCode::START_MATCH);
    enter(State::DEAL);
}

void DiceGame::enter(State state) {
    const Millis time = stateTimes[static_cast<std::size_t>(state)];
    state_ = state;
    // Set before the broadcast and before the bots are sent, because the room record's countdown
    // and the bots' last moment are both worked out from it.
    stateEnd_ = room_.server.now() + time;
    stateTimers_.clear();
    stateTimers_ += room_.server.timers.after(time, [this] {
        // CALCULATE is the last state: adding 1 to it would run past the enum and past stateTimes.
        if (state_ == State::CALCULATE) return start();
        enter(static_cast<State>(static_cast<int>(state_) + 1));
    });

    room_.broadcast(GameNotifyCode::ROOM_STATE_CHANGED, Value::object({{"room", room_.record()}}));
    if (state == State::BET) sendBotsToBet();
    // state_ is already END by now, so a refund set off while settle runs pays nothing back.
    if (state == State::END) settle();
}

void DiceGame::settle() {
    const Throw thrown = openBowl();
    history_.push_back(thrown.vi);
    if (history_.size() > historyLength_) history_.pop_front();

    for (Seat* seat : room_.seats()) {
        const Stakes& stakes = stakesOf(*seat);
        // The stake left the balance when it was placed, so a winner gets it back with the
        // winnings: 1000 at odds of 3 brings 4000. Losing doors are not in the odds and need no
        // step. Door 0, which a game may name for "no door", pays 0, since setBet accepts no stake
        // on it.
        for (const auto& [door, odds] : thrown.odds) room_.pay(*seat, stakeOn(stakes, door) * (odds + 1));
        // Built after every door is paid, so that the gain counts all of the payments.
        const Value user = room_.recordOf(*seat).set("chipChange", seat->play.gain);
        room_.send(*seat, GameNotifyCode::END_MATCH, Value(thrown.amounts).set("vi", thrown.vi).set("user", user));
        if (!stakes.empty()) room_.endRound(*seat);
    }
}

Answer DiceGame::move(Seat& seat, RoomAction action, const Value& payload) {
    if (action == RoomAction::USER_SET_BET) return setBet(seat, numberOf(payload, "pot"), numberOf(payload, "bet"));
    if (action == RoomAction::USER_CLEAR_BET) return clearBet(seat);
    return ResultCode::BAD_REQUEST;
}

ResultCode DiceGame::setBet(Seat& seat, std::int64_t pot, Money bet) {
    if (state_ != State::BET) return GameResult::ROOM_STARTED;
    // The smallest chip is also the smallest bet. The amount need not equal a chip.
    if (pot < 1 || pot > doorCount || bet < chipsOf(room_).front()) return GameResult::INVALID_BET;
    if (bet > room_.balanceOf(seat)) return GameResult::INVALID_CHIP;
    const int door = static_cast<int>(pot);
    Stakes& stakes = stakes_[seat.id()];
    // Only a new door counts against the limit. With a limit of 3 and stakes on doors 1, 2 and 5,
    // more money on 5 is accepted but a first bet on 6 is refused.
    if (!stakes.contains(door) && std::ssize(stakes) >= mostDoors_) return GameResult::MAX_POT;

    // The payment is negative and its result is subtracted, so a returned -500 raises the stake by
    // 500.
    stakes[door] -= room_.pay(seat, -bet);
    room_.broadcast(GameNotifyCode::NOTIFY_USER_SET_BET, Value::object({
                                                             {"bet", bet},
                                                             {"pot", door},
                                                             {"user", room_.recordOf(seat)},
                                                             {"room", merged(room_.record(), roundFields())},
                                                         }));
    return ResultCode::SUCCESS;
}

ResultCode DiceGame::clearBet(Seat& seat) {
    if (state_ != State::BET) return GameResult::ROOM_STARTED;
    refund(seat);
    return ResultCode::SUCCESS;
}

// Serves both a cleared bet and a leaving player. From END on it does nothing: the bowl is open,
// and a lost stake must not come back, nor a won one be paid twice.
void DiceGame::refund(Seat& seat) {
    if (state_ >= State::END || stakesOf(seat).empty()) return;
    for (const auto& [door, stake] : stakesOf(seat)) room_.pay(seat, stake);
    stakes_.erase(seat.id());
    room_.broadcast(GameNotifyCode::NOTIFY_USER_CLEAR_BET,
                    Value::object({{"user", room_.recordOf(seat)}, {"room", room_.record()}}));
}

void DiceGame::sendBotsToBet() {
    Random& random = room_.server.dealer.random();
    const auto& chips = chipsOf(room_);
    // Bots stop a second before betting closes: with 20,000 ms of BET left, their bets fall
    // between 500 and 19,000 ms from now.
    const int lastMoment = static_cast<int>(stateEnd_ - room_.server.now()) - 1000;
    for (Seat* bot : room_.seats()) {
        if (!bot->account.isBot) continue;
        if (room_.balanceOf(*bot) < chips.back()) bot->account.adjust(room_.currency, 4 * chips.back());
        for (int count = 0; count < betsOfABot; ++count) {
            const int door = random.between(1, doorCount);
            // The lower of two draws: small chips are the more common.
            const Money bet = chips[std::min({random.between(0, 3), random.between(0, 3)})];
            // Captures the id and looks the seat up again, because the bot may have left before
            // the timer fires. A refusal by setBet, such as for one door too many, simply drops
            // that bet.
            stateTimers_ += room_.server.timers.after(random.between(500, lastMoment), [=, this, id = bot->id()] {
                if (Seat* seat = room_.seatOf(id)) setBet(*seat, door, bet);
            });
        }
    }
}

// Returns a shared empty map for a player without stakes, so that callers can loop over it and
// reading adds no entry to stakes_.
const DiceGame::Stakes& DiceGame::stakesOf(const Seat& seat) const {
    static const Stakes none;
    const auto found = stakes_.find(seat.id());
    return found == stakes_.end() ? none : found->second;
}

Money DiceGame::totalOn(int door) const {
    Money total = 0;
    for (const auto& [id, stakes] : stakes_) total += stakeOn(stakes, door);
    return total;
}

// Both records name every door, because a client keeps the amount of a door that is left out.

void DiceGame::describeRoom(Value& room) const {
    Value slots = Value::array();
    for (int door = 1; door <= doorCount; ++door) slots.push(Value::object({{"pot", door}, {"bet", totalOn(door)}}));
    room.set("state", state_)
        .set("timeCountDown", static_cast<double>(stateEnd_ - room_.server.now()) / 1000)
        .set("slots", slots);
}

void DiceGame::describeSeat(const Seat& seat, Value& user) const {
    Value properties;
    for (int door = 1; door <= doorCount; ++door) {
        properties.set("pot_bet_" + std::to_string(door), stakeOn(stakesOf(seat), door));
    }
    user.set("properties", properties);
}

void DiceGame::describeMatch(const Seat&, Value& info) const {
    info.set("history", Value::Array(history_.begin(), history_.end()));
}

}  // namespace vemora::server
