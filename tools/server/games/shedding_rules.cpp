/*
 * Tells which cards make a play in Tiến lên and Sâm, which play beats which, which hands win at
 * the deal, and what to play for somebody who does not choose himself. judge() is the base: it
 * gives the cards a type and a strength, by which beats() compares two plays. choosePlay() builds
 * the candidates with playsOf(), drops those that do not beat the table and takes the cheapest.
 */
#include "server/games/shedding_rules.h"

#include <algorithm>
#include <tuple>

namespace vemora::server {
namespace {

using enum rules::PlayType;

constexpr int suitCount = 4;
constexpr int rankCount = 13;

/// 0 for an ordinary play; a bomb beats the bombs of a lower number.
int bombRank(const Play& play) {
    // The order of this list is the ranking: TuQuy gets 2 and so beats BaDoiThong with 1.
    constexpr rules::PlayType bombs[] = {BaDoiThong, TuQuy, BonDoiThong, NamDoiThong, HaiTuQuy};
    const auto* found = std::ranges::find(bombs, play.type);
    return found == std::end(bombs) ? 0 : static_cast<int>(found - bombs) + 1;
}

/// A Sâm straight with a 2 in it begins there, or with the ace below it.
int samStrength(const Play& play) {
    const bool lowStraight = play.type == Sanh && play.cards.back().card == 2;
    // Sorting puts the 2 last, though here it is low, so the highest plain rank counts: A-2-3 has
    // strength 3 and 2-3-4 has 4.
    return lowStraight ? std::ranges::max(play.cards).card : rules::sheddingRank(play.cards.back());
}

/// Adds the plays that have `width` cards of `rank` above `below`, and those that go on to the ranks that follow.
void addPlays(Shedding game, const Cards& hand, Cards below, int rank, std::size_t width, std::vector<Play>& plays) {
    Cards ofRank = hand;
    std::erase_if(ofRank, [rank](CardValue card) { return card.card != rank; });
    // Ranks wrap from king to ace, so the length check is also what ends the recursion: each level
    // adds `width` cards until the hand would be exceeded.
    if (ofRank.size() < width || below.size() + width > hand.size()) return;
    const auto toppedFrom = [&](std::size_t first) {
        Cards cards = below;
        std::ranges::copy(CardSpan(ofRank).subspan(first, width), std::back_inserter(cards));
        return cards;
    };
    // With three 7s and a width of 2, this tries the first two and then the last two; longer plays
    // build on the first two.
    for (std::size_t first = 0; first + width <= ofRank.size(); ++first) {
        if (auto play = judge(game, toppedFrom(first))) plays.push_back(std::move(*play));
    }
    addPlays(game, hand, toppedFrom(0), rank % rankCount + 1, width, plays);
}

/// Every shape that the hand can make, with every choice of top card and the lowest cards below it.
std::vector<Play> playsOf(Shedding game, CardSpan cards) {
    Cards hand(cards.begin(), cards.end());
    rules::sortCards(hand);
    std::vector<Play> plays;
    for (std::size_t width = 1; width <= suitCount; ++width) {
        for (int rank = CardValue::ace; rank <= CardValue::king; ++rank) addPlays(game, hand, {}, rank, width, plays);
    }
    return plays;
}

}  // namespace

std::optional<Play> judge(Shedding game, Cards cards) {
    const auto type =
        game == Shedding::sam ? rules::SAM_rule::typeOfTurn(cards) : rules::TLMNDL_rule::typeOfTurn(cards);
    if (type == none || type == SanhRong) return std::nullopt;
    rules::sortCards(cards);
    Play play{type, std::move(cards)};
    const CardValue top = play.cards.back();
    if (game == Shedding::tienLen && top.card == 2 && !play.isTwos()) return std::nullopt;
    // Tiến lên breaks ties by suit: a sheddingRank of 8 gives 33 with face 1 and 35 with face 3.
    // In Sâm equal ranks tie, and neither beats the other.
    play.strength = game == Shedding::sam ? samStrength(play) : rules::sheddingRank(top) * suitCount + top.face;
    return play;
}

bool beats(Shedding game, const Play& play, const Play& table) {
    if (play.type == table.type) return play.cards.size() == table.cards.size() && play.strength > table.strength;
    if (bombRank(table) > 0) return bombRank(play) > bombRank(table);
    // From here the types differ and the table holds no bomb, so only 2s can be beaten, and only
    // by a bomb. Three 2s match neither case below and stand.
    if (!table.isTwos() || bombRank(play) == 0) return false;
    const bool beatsPair = game == Shedding::sam ? play.type == HaiTuQuy : play.type != BaDoiThong;
    return table.type == MotLa || (table.type == Doi && beatsPair);
}

bool winsAtOnce(Shedding game, CardSpan hand) {
    const auto size = std::ssize(hand);
    // The division rounds down: 10 cards in Sâm need 5 pairs, 13 in Tiến lên need 6 with one card
    // over.
    if (std::ranges::count(hand, 2, &CardValue::card) == suitCount || countGroups(hand, 2) == size / 2) return true;
    if (game == Shedding::sam) {
        const auto red = std::ranges::count_if(hand, isRed);
        const auto whole = judge(game, {hand.begin(), hand.end()});
        return red == 0 || red == size || countGroups(hand, 3) == 3 || whole.has_value();
    }
    return std::ranges::any_of(playsOf(game, hand), [](const Play& play) {
        return play.type == NamDoiThong || (play.type == Sanh && play.cards.size() == rankCount - 1);
    });
}

std::optional<Play> choosePlay(Shedding game, const Cards& hand, const std::optional<Play>& table,
                               bool nextIsOnLastCard) {
    std::vector<Play> plays = playsOf(game, hand);
    if (table) std::erase_if(plays, [&](const Play& play) { return !beats(game, play, *table); });
    if (plays.empty()) return std::nullopt;

    // The lowest cost is played; each member outweighs all that follow it.
    const auto cost = [&](const Play& play) {
        const Cards rest = without(hand, play.cards);
        // Leaving nothing but 2s would force a last play of 2s, which loses in Sâm.
        const bool strandsTwos = game == Shedding::sam && !rest.empty() && rules::sameRank(rest) && rest[0].card == 2;
        const bool isBeatableSingle = nextIsOnLastCard && play.type == MotLa;
        const int lowest = rules::sheddingRank(play.cards.front());
        // When the next player is on his last card, other shapes go before singles, and among
        // singles the highest goes: the queen rather than the 5. Otherwise low cards go first, and
        // where 5 and 5-6-7 tie on the lowest card, the play that leaves fewer cards wins.
        return std::tuple(!rest.empty(), strandsTwos, isBeatableSingle, bombRank(play),
                          isBeatableSingle ? -lowest : lowest, rest.size(), play.strength);
    };
    return std::ranges::min(plays, {}, cost);
}

}  // namespace vemora::server
