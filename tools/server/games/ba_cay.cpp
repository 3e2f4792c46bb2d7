#include <algorithm>
#include <map>

#include "server/core/server.h"
#include "server/games/card_game.h"
#include "server/games/card_games.h"
#include "server/games/three_card_ranks.h"
#include "server/rooms/rooms.h"

namespace vemora::server {
namespace {

constexpr int handSize = 3;
constexpr int bestPoint = 10;

/// What both Ba cây games share: three cards each, settled when every hand is shown.
class RevealGame : public CardGame {
public:
    using CardGame::CardGame;

protected:
    virtual void settle() = 0;

    void begin() override {
        room_.deal(handSize);
        room_.announceStart();
        awaitEveryone();
    }

    ResultCode judgeMove(Seat& player, RoomAction action, const Value& request) override {
        const auto cards = cardsFrom(request["cards"]);
        const bool isOwnHand = cards && std::ranges::is_permutation(*cards, player.play.hand);
        if (action != RoomAction::SUBMIT_TURN || !awaitsEveryone() || isDone(player) || !isOwnHand)
            return ResultCode::BAD_REQUEST;
        moveFor(player);
        return ResultCode::SUCCESS;
    }

    void moveFor(Seat& player) override {
        setDone(player);
        room_.broadcast(GameNotifyCode::SUBMIT_TURN, about(player).set("cards", toValue(player.play.hand)));
        if (!everyoneIsDone()) return;
        rankBy([](const Seat& each) { return baCayRank(each.play.hand); }, std::greater{});
        pause(showTime, [this] { settle(); });
    }

    Value stateOf(const Seat& player) const override {
        const Value shown = toValue(isDone(player) ? player.play.hand : Cards{});
        return Value::object({{"properties", Value::object({{"isShowCard", isDone(player)}, {"showCards", shown}})}});
    }

    /// 3 for three of a rank, 2 for ten points, else 1.
    static int multipleOf(const Seat& player) {
        const HandRank rank = baCayRank(player.play.hand);
        return rank.kind == HandRank::Kind::sap ? 3 : rank.point == bestPoint ? 2 : 1;
    }

    static void noteWin(Seat& winner) {
        if (multipleOf(winner) == 3) winner.play.feats.push_back(AchievementType::WIN_SAP);
        const bool hasAceOfDiamonds =
            std::ranges::count(winner.play.hand, CardValue{CardValue::ace, CardValue::diamonds}) > 0;
        if (multipleOf(winner) == 2 && hasAceOfDiamonds) winner.play.feats.push_back(AchievementType::WIN_TEN_1A);
    }
};

/// Ba cây against the banker, who is the room's owner: each player wins or loses a bet of his own choosing.
class BaCay final : public RevealGame {
public:
    using RevealGame::RevealGame;

    Answer move(Seat& seat, RoomAction action, const Value& request) override {
        if (action != RoomAction::USER_SET_BET) return RevealGame::move(seat, action, request);
        const Money amount = numberOf(request, "bet");
        if (room_.isStarted()) return ResultCode::ROOM_STARTED;
        if (amount < 0 || room_.isOwner(seat)) return ResultCode::BAD_REQUEST;
        if (amount > stakes(largestBet)) return ResultCode::INVALID_CHIP_MAX_BET;
        if (amount > room_.balanceOf(seat)) return ResultCode::INVALID_CHIP;
        // A bet may be built up from small chips, but not fall below the stake once the player is ready.
        if (amount < room_.bet && seat.isReady) return ResultCode::INVALID_CHIP_MIN_BET;
        setBet(seat, amount);
        return ResultCode::SUCCESS;
    }

    ResultCode checkReady(const Seat& seat) const override {
        return room_.isOwner(seat) || betOf(seat) >= room_.bet ? ResultCode::SUCCESS : ResultCode::INVALID_CHIP_MIN_BET;
    }

    void prepareBot(Seat& seat) override {
        setBet(seat, stakes(room_.server.dealer.random().between(1, largestBotBet)));
    }
    void leaving(Seat& seat) override { bets_.erase(seat.id()); }

    void describeSeat(const Seat& seat, Value& user) const override {
        RevealGame::describeSeat(seat, user);
        user.set("properties", Value(user["properties"]).set("user_bet", betOf(seat)));
    }

private:
    static constexpr int largestBet = 10, largestBotBet = 3;

    Money betOf(const Seat& seat) const { return bets_.contains(seat.id()) ? bets_.at(seat.id()) : 0; }

    void setBet(const Seat& seat, Money amount) {
        bets_[seat.id()] = amount;
        room_.broadcast(GameNotifyCode::NOTIFY_USER_SET_BET, about(seat).set("bet", amount));
    }

    void settle() override {
        Seat& banker = room_.owner();
        for (const bool bankerWins : {true, false}) {  // The banker collects before he pays.
            for (Seat& player : players()) {
                if (&player == &banker || (banker.play.order < player.play.order) != bankerWins) continue;
                Seat& winner = bankerWins ? banker : player;
                room_.transfer(bankerWins ? player : banker, winner, betOf(player) * multipleOf(winner));
            }
        }
        for (Seat& player : players()) {
            if (player.play.gain > 0) noteWin(player);
            if (player.play.gain < 0) bets_.erase(player.id());  // A winner's bet stays on the table.
        }
        finish(0);
    }

    std::map<UserId, Money> bets_;
};

/// Ba cây gà: the best hand wins a stake from everybody, and every match feeds a pot that ten points or better take.
class BaCayGa final : public RevealGame {
public:
    using RevealGame::RevealGame;

    void describeRoom(Value& room) const override { room.set("turnCount", turnCount_).set("koinGA", pot_); }

private:
    enum Ending { seriesGoesOn = 0, potTaken = 1 };

    static constexpr int longestSeries = 12;
    static constexpr Millis timeBetweenMatches = 4'500;

    void begin() override {
        RevealGame::begin();
        ++turnCount_;
        pot_ += takeAntes();
        for (Seat& player : players()) player.play.chipChange = 0;  // The table has shown it.
    }

    void settle() override {
        Seat& winner = firstPlaced();
        collect(winner, 1);
        noteWin(winner);
        // Nobody is held at the table: when one must or wants to go, this match's winner has the pot.
        const auto mustStop = [this](const Seat& player) {
            return player.askedToLeave || room_.balanceOf(player) < stakes(2);
        };
        if (multipleOf(winner) == 1 && turnCount_ < longestSeries && !findPlayer(mustStop)) {
            pause(timeBetweenMatches, [this] { room_.beginMatch(); });
            return room_.reportResults(Value::object({{"specialty", seriesGoesOn}}));
        }
        room_.pay(winner, std::exchange(pot_, 0));
        turnCount_ = 0;
        winner.play.feats.push_back(AchievementType::TAKE_GA);
        finish(potTaken);
    }

    Money pot_ = 0;
    int turnCount_ = 0;
};

}  // namespace

void addBaCay(Rooms& rooms) {
    rooms.addGame<BaCay>(GameKey::BACAY);
    rooms.addGame<BaCayGa>(GameKey::BACAY_GA);
}

}  // namespace vemora::server
