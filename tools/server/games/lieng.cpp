/*
 * Plays one betting round on three cards and splits what was bet into pots. begin() deals and
 * takes the antes; an accepted move then goes through announce(), which marks the player as done
 * and lets passTurnOn() look for the next one with something to decide. When nobody is left,
 * gatherPots() ranks the hands and settle() pays. Bets are not stored apart: betOf() reads them
 * from a player's running loss, so nothing else may change a gain before the pots are paid.
 */
#include <algorithm>

#include "server/games/card_game.h"
#include "server/games/card_games.h"
#include "server/games/three_card_ranks.h"
#include "server/rooms/rooms.h"

namespace vemora::server {
namespace {

constexpr int handSize = 3;
constexpr int largestRaise = 10;  ///< In stakes, as are the next two.
constexpr int largestBet = 50;
constexpr int botRaise = 2;

/// How many stakes a computer opponent pays to stay in; with a hand that is worth any price it raises.
int nerveOf(const Cards& hand) {
    // Indexed by points from 0 to 9: a hand of 5 points pays up to 2 stakes, while 8 and 9 points,
    // like every other kind of hand, are worth any price.
    constexpr int byPoint[] = {0, 0, 0, 0, 1, 2, 3, 4, largestBet, largestBet};
    const HandRank rank = liengRank(hand);
    return rank.kind == HandRank::Kind::point ? byPoint[rank.point] : largestBet;
}

/// Liêng: an ante and one round of betting, with side pots for those who are all in.
class Lieng final : public CardGame {
public:
    using CardGame::CardGame;

private:
    struct Pot {
        Money amount = 0;
        Seat* taker = nullptr;
    };

    void begin() override {
        folded_.clear();
        room_.deal(handSize);
        room_.announceStart();
        takeAntes();
        // passTurnOn() begins with the seat after the one it is given, so passing the seat before
        // the last winner lets him speak first. If he does not play, the first player opens.
        pause(dealTime, [this] { passTurnOn(before(lastWinner() ? *lastWinner() : *players_.front())); });
    }

    ResultCode judgeMove(Seat& player, RoomAction action, const Value& request) override {
        if (!room_.isTurnOf(player)) return ResultCode::BAD_REQUEST;
        switch (action) {
            case RoomAction::USER_RAISE: return raise(player, numberOf(request, "bet"));
            case RoomAction::USER_CALL: return call(player);
            case RoomAction::USER_FOLD: return fold(player);
            default: return ResultCode::BAD_REQUEST;
        }
    }

    void moveFor(Seat& player) override {
        // Somebody whose time ran out has no nerve: he stays in if he owes nothing and folds
        // otherwise.
        const Money nerve = player.isAutomatic() ? nerveOf(player.play.hand) : 0;
        const bool isFirstWord = betOf(player) == room_.bet;
        // A strong hand raises while just the ante is in and calls later on, so computer opponents
        // do not keep raising each other.
        if (nerve == largestBet && isFirstWord && maxRaise(player) > 0) {
            raise(player, std::min(stakes(botRaise), maxRaise(player)));
        } else if (owed(player) <= stakes(nerve)) {
            call(player);
        } else {
            fold(player);
        }
    }

    Value stateOf(const Seat& player) const override { return Value::object({{"properties", propertiesOf(player)}}); }

    /// A raise comes on top of the call, and one beyond the player's means puts him all in.
    ResultCode raise(Seat& player, Money amount) {
        if (amount > raiseLimit() || maxRaise(player) == 0) return GameResult::INVALID_MAX_BET;
        // maxRaise() is above 0 here, so with a positive stake the minimum is positive too and
        // turns away zero and negative amounts.
        if (amount < std::min(room_.bet, maxRaise(player))) return ResultCode::BAD_REQUEST;
        const Money call = owed(player);
        // Measured by what was really paid: a player with 250 who owes 100 and asks for 300 on top
        // puts in 250, which is a raise of 150.
        const Money raised = putIn(player, call + amount) - call;
        // Everybody has to answer a raise. Folded players are reopened too, but canBet() keeps
        // them out, and announce() marks the raiser as done again.
        for (Seat& other : players()) setDone(other, false);
        return announce(player, GameNotifyCode::USER_RAISE, betRecord(player).set("bet", raised));
    }

    ResultCode call(Seat& player) {
        const Money called = putIn(player, owed(player));
        return announce(player, GameNotifyCode::USER_CALL, betRecord(player).set("call_chips", called));
    }

    ResultCode fold(Seat& player) {
        folded_.insert(player.id());
        return announce(player, GameNotifyCode::USER_FOLD, about(player));
    }

    ResultCode announce(Seat& player, GameNotifyCode code, const Value& payload) {
        // Must come before passTurnOn(), whose round ends with this same player and could
        // otherwise ask him again.
        setDone(player);
        room_.broadcast(code, payload);
        passTurnOn(player);
        return ResultCode::SUCCESS;
    }

    void passTurnOn(Seat& from) {
        Seat* next = &from;
        for (std::size_t step = 0; step < players_.size(); ++step) {
            next = &after(*next);
            // Whoever owes nothing is passed over when nobody else can bet: if two of three
            // players fold to the ante, the third is not asked and the pots are gathered.
            if (isDone(*next) || !canBet(*next) || (owed(*next) == 0 && !hasRival(*next))) continue;
            awaitTurn(*next);
            return room_.broadcast(GameNotifyCode::SET_TURN,
                                   about(*next).set("newTurn", false).set("maxBet", maxRaise(*next)));
        }
        pause(showTime, [this] { gatherPots(); });
    }

    void gatherPots() {
        // The pair puts players who are still in ahead of folded ones, whatever their cards.
        // pots() picks the takers by these places.
        rankBy([this](const Seat& player) { return std::pair(!isFolded(player), liengRank(player.play.hand)); },
               std::greater{});
        room_.broadcast(GameNotifyCode::CALCULATE_POT, Value::object({{"pots", potRecords(false).dump()}}));
        pause(showTime, [this] { settle(); });
    }

    void settle() {
        // Recorded before any payment, because winnings raise the gain from which betOf() reads
        // the bets. The loop evaluates pots() once, ahead of its first payment, for the same
        // reason.
        const Value paid = potRecords(true);
        for (const Pot& pot : pots()) room_.pay(*pot.taker, pot.amount);
        // With four players and three folded, 3 + 1 < 4 fails. The winner's hand is then cleared
        // as well, and finish() has no cards to show.
        const bool isShowdown = folded_.size() + 1 < players_.size();
        for (Seat& player : players()) {
            if (player.play.order == 0) player.play.feats.push_back(AchievementType::WIN_LIENG);
            if (!isShowdown || isFolded(player)) player.play.hand.clear();
        }
        finish(0, Value::object({{"pots", paid.dump()}}));
    }

    /// One pot for each level at which a player who is still in has stopped, the main pot first.
    std::vector<Pot> pots() {
        // Say A is all in with 100, B and C have bet 300, and D folded at 200. The first level is
        // 100 and its pot 4 * 100 = 400. The second level is 300, as a folded bet sets no level; B
        // and C add 200 each and D adds 100, making 500. A has nothing above the floor of 100, so
        // he cannot take that pot.
        std::vector<Pot> all;
        for (Money floor = 0; floor < highestBet();) {
            Money level = highestBet();
            Seat* best = nullptr;
            for (Seat& player : players()) {
                if (betOf(player) <= floor) continue;
                if (!isFolded(player)) level = std::min(level, betOf(player));
                if (!best || player.play.order < best->play.order) best = &player;
            }
            all.push_back({.taker = best});
            for (const Seat& player : players()) all.back().amount += std::clamp(betOf(player), floor, level) - floor;
            floor = level;
        }
        return all;
    }

    Value potRecords(bool withTakers) {
        Value records = Value::array();
        for (const Pot& pot : pots()) {
            records.push(Value::object({{"order", records.items().size() + 1},
                                        {"totalKoins", pot.amount},
                                        {"takenUserId", withTakers ? pot.taker->id() : 0}}));
        }
        return records;
    }

    Money putIn(Seat& player, Money amount) { return -room_.pay(player, -amount); }

    /// Until the pots are paid, all that a player has lost is what he has bet.
    static Money betOf(const Seat& player) { return std::max<Money>(-player.play.gain, 0); }
    Money highestBet() const { return std::ranges::max(std::views::transform(players(), betOf)); }
    bool isAllIn(const Seat& player) const { return room_.balanceOf(player) == 0; }
    bool isFolded(const Seat& player) const { return folded_.contains(player.id()); }
    Money owed(const Seat& player) const { return highestBet() - betOf(player); }
    bool canBet(const Seat& player) const { return !isFolded(player) && !isAllIn(player); }

    bool hasRival(const Seat& player) const {
        return findPlayer([&](const Seat& other) { return &other != &player && canBet(other); }) != nullptr;
    }

    // Keeps highestBet() within 50 stakes: at 45 stakes the limit is 5, not 10. Thus it does not
    // fall below 0, which the clamp in maxRaise() needs.
    Money raiseLimit() const { return std::min(stakes(largestRaise), stakes(largestBet) - highestBet()); }

    Money maxRaise(const Seat& player) const {
        return hasRival(player) ? std::clamp<Money>(room_.balanceOf(player) - owed(player), 0, raiseLimit()) : 0;
    }

    Value propertiesOf(const Seat& player) const {
        return Value::object({{"user_bet", betOf(player)}, {"user_allin", isAllIn(player)}});
    }

    Value betRecord(const Seat& player) const {
        return about(player).set("total_chips", betOf(player)).set("properties", propertiesOf(player));
    }

    std::set<UserId> folded_;
};

}  // namespace

void addLieng(Rooms& rooms) {
    rooms.addGame<Lieng>(GameKey::LIENG);
}

}  // namespace vemora::server
