/*
 * Scores one kind of card play in two ways. Both games deal thirteen cards and open a round unless
 * dealAndPlayOn says that the match stops there. After a play, endsMatch looks for an empty hand:
 * the counted game then settles at once, while the placed game collects finishers in places_ until
 * one player is left with cards. Settlement runs after a pause, and moves the money before it
 * calls finish.
 */
#include <algorithm>

#include "server/games/card_games.h"
#include "server/games/shedding_game.h"
#include "server/rooms/rooms.h"

namespace vemora::server {
namespace {

constexpr int handSize = 13;

/// Tiến lên đếm lá: the first player out wins a stake for every card that the others still hold.
class CountedTienLen final : public SheddingGame {
public:
    explicit CountedTienLen(Room& room) : SheddingGame(room, Shedding::tienLen) {}

private:
    enum Ending { ordinary = 0, dut3Bich = 2, thoi3Bich = 3 };

    static constexpr CardValue threeOfSpades{3, CardValue::spades};
    // 2 * 13 = 26 stakes. It is the price of a hand won at once, of a loser who has not put down a
    // card, and of a win with the three of spades.
    static constexpr int frozenStakes = 2 * handSize;
    static constexpr int stakesPerTwoLeft = 2;

    // A 2 costs three stakes: one as a card and two on top. Five cards with one 2 among them cost
    // 5 + 2 * 1 = 7, and an empty hand costs 0. A full hand costs the fixed 26, whatever 2s it
    // holds.
    static int penaltyOf(const Cards& hand) {
        if (hand.size() == handSize) return frozenStakes;
        return static_cast<int>(std::ssize(hand) + stakesPerTwoLeft * std::ranges::count(hand, 2, &CardValue::card));
    }

    void begin() override {
        if (dealAndPlayOn(handSize, frozenStakes)) pause(dealTime, [this] { openRound(opener()); });
    }

    // Expects the play to have left the hand already, since an empty hand is what marks the
    // winner.
    bool endsMatch(Seat& player, const Play& play, const std::optional<Lead>&) override {
        if (!player.play.hand.empty()) return false;
        rankAfter(player);
        // Worked out now and captured as a bool, because `play` is a reference that the delayed
        // call must not rely on. The seat is captured by reference and has to outlast the pause.
        const bool withThreeOfSpades = play.cards == Cards{threeOfSpades};
        pause(showTime, [=, this, &player] { withThreeOfSpades ? winWithThreeOfSpades(player) : settle(player); });
        return true;
    }

    // Both special endings are told after END_MATCH: they bring the start buttons back, which needs the seats reset.
    void winWithThreeOfSpades(Seat& winner) {
        winner.play.feats.push_back(AchievementType::PUT_3);
        collect(winner, frozenStakes);
        finish(dut3Bich);
        room_.announce(GameNotifyCode::DUT_3_BICH, winner);
    }

    /// Whoever is caught with nothing but the three of spades pays for everybody.
    void settle(Seat& winner) {
        Seat* caught = findPlayer([](const Seat& player) { return player.play.hand == Cards{threeOfSpades}; });
        // With somebody caught, that player pays the penalties of the others and their own single
        // card: next to hands of 5 and 8 cards without 2s, 5 + 8 + 1 = 14 stakes. The winner's
        // empty hand adds 0.
        for (Seat& loser : players())
            room_.transfer(caught ? *caught : loser, winner, stakes(penaltyOf(loser.play.hand)));
        finish(caught ? thoi3Bich : ordinary, Value::object({{"reason", 0}}));
        if (!caught) return;
        room_.broadcast(GameNotifyCode::THOI_3_BICH,
                        Value::object({{"loserId", caught->id()}, {"winnerId", winner.id()}}));
    }
};

/// Plain Tiến lên, played on for every place: the last pays the first, the last but one the second.
class PlacedTienLen final : public SheddingGame {
public:
    explicit PlacedTienLen(Room& room) : SheddingGame(room, Shedding::tienLen) {}

private:
    static constexpr int lastPlace = -1;
    static constexpr int instantWinStakes = 2;

    void begin() override {
        // The pointers are left from the match before, and would count as finishers of this one.
        places_.clear();
        if (dealAndPlayOn(handSize, instantWinStakes)) pause(dealTime, [this] { openRound(opener()); });
    }

    Value naming(const Seat& player) const override {
        const Value user = Value::object(
            {{"id", player.id()}, {"remainCardCount", player.play.hand.size()}, {"order", player.play.order}});
        return Value::object({{"user", user.dump()}});
    }

    bool endsMatch(Seat& player, const Play&, const std::optional<Lead>&) override {
        if (!player.play.hand.empty()) return false;
        // Read before the push, so the first player out gets 0, the second 1.
        player.play.order = static_cast<int>(places_.size());
        places_.push_back(&player);
        // With four players the match goes on after the first and second are out, and ends with
        // the third.
        if (places_.size() + 1 < players_.size()) return false;
        pause(showTime, [this] { settle(); });
        return true;
    }

    void settle() {
        // Dereferenced without a check: endsMatch gets here when exactly one player still holds
        // cards.
        Seat& last = *findPlayer([](const Seat& player) { return !player.play.hand.empty(); });
        last.play.order = lastPlace;
        places_.push_back(&last);
        const auto pairs = std::ssize(places_) / 2;
        // Pairs the places from both ends inwards. With four players the last pays the first 2
        // stakes and the third pays the second 1; with three, the middle one neither pays nor
        // receives.
        for (int place = 0; place < pairs; ++place) {
            room_.transfer(*places_.rbegin()[place], *places_[place], stakes(pairs - place));
        }
        finish(0, Value::object({{"cards", toValue(last.play.hand).dump()}, {"punishedCards", "[]"}}));
    }

    std::vector<Seat*> places_;
};

}  // namespace

void addTienLen(Rooms& rooms) {
    rooms.addGame<CountedTienLen>(GameKey::TLMNDL);
    rooms.addGame<PlacedTienLen>(GameKey::TLMN);
}

}  // namespace vemora::server
