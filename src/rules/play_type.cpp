/*
 * Names the combination that a selection of cards makes under three rule sets. Each rule sorts the
 * caller's cards in place, tests for a straight first and then tries the combinations that depend
 * on the number of cards. The helpers rely on that sorting, ace first for two of the rules and in
 * shedding order for the third.
 */
#include "rules/play_type.h"

#include <algorithm>

#include "rules/card_order.h"

namespace vemora::rules {
namespace {

constexpr std::size_t shortestStraight = 3;

PlayType ofOneRank(CardSpan cards) {
    constexpr PlayType bySize[] = {PlayType::none, PlayType::MotLa, PlayType::Doi, PlayType::SamCo, PlayType::TuQuy};
    // No cards pass `sameRank`, but entry 0 still yields `none`; five or more are stopped by the
    // size check.
    return cards.size() < std::size(bySize) && sameRank(cards) ? bySize[cards.size()] : PlayType::none;
}

/// For cards sorted ace first: whether they run without a gap, an ace standing only above a king.
bool runsAceHigh(CardSpan cards) {
    if (cards.empty()) return false;
    if (cards.front().card != CardValue::ace) return consecutive(cards);
    // With the ace sorted first, A-Q-K counts as Q-K-A: the last card must be a king and the rest
    // must run.
    return cards.back().card == CardValue::king && consecutive(cards.subspan(1));
}

bool isTienLenStraight(CardSpan cards) {
    return runsAceHigh(cards) && std::ranges::find(cards, 2, &CardValue::card) == cards.end();
}

/// One card of each pair; nothing unless the sorted cards are all pairs.
Cards pairRanks(CardSpan cards) {
    Cards ranks;
    // 3 3 4 4 5 5 gives 3 4 5. An unpaired card stops the loop, and the leftover makes the result
    // empty, which no run test accepts.
    for (; cards.size() >= 2 && equal(cards[0], cards[1]); cards = cards.subspan(2)) ranks.push_back(cards[0]);
    return cards.empty() ? ranks : Cards{};
}

/// For cards in the shedding order, where the low ace and 2 of a run stand last.
bool isSamStraight(CardSpan cards) {
    // Needs a card left in the span. The callers pass at least three and at most two are dropped.
    const auto dropLast = [&cards](int rank) {
        const bool found = cards.back().card == rank;
        if (found) cards = cards.first(cards.size() - 1);
        return found;
    };
    // A 2 is low here, so the rest must start at 3: 3 4 5 A 2 loses its 2 and ace and leaves 3 4
    // 5.
    if (dropLast(2)) {
        dropLast(CardValue::ace);
        return cards.front().card == 3 && consecutive(cards);
    }
    // Without a 2 the ace can only be high, directly above a king.
    if (dropLast(CardValue::ace) && cards.back().card != CardValue::king) return false;
    return consecutive(cards);
}

PlayType typeIf(bool fits, PlayType type) {
    return fits ? type : PlayType::none;
}

}  // namespace

PlayType TLMNDL_rule::typeOfTurn(Cards& cards) {
    if (cards.size() < shortestStraight) return ofOneRank(cards);
    std::ranges::stable_sort(cards, {}, &CardValue::card);
    if (isTienLenStraight(cards)) return PlayType::Sanh;
    switch (cards.size()) {
        // The pairs are reduced to one card each, so Q Q K K A A is tested as A Q K and passes.
        case 6: return typeIf(runsAceHigh(pairRanks(cards)), PlayType::BaDoiThong);
        case 8: return typeIf(runsAceHigh(pairRanks(cards)), PlayType::BonDoiThong);
        case 10: return typeIf(runsAceHigh(pairRanks(cards)), PlayType::NamDoiThong);
        case 12:
            return typeIf(cards.front().card == CardValue::ace && isTienLenStraight(CardSpan(cards).subspan(1)),
                          PlayType::SanhRong);
        default: return ofOneRank(cards);
    }
}

PlayType TLMN_CAM_rule::typeOfTurn(Cards& cards) {
    const PlayType type = TLMNDL_rule::typeOfTurn(cards);
    // Four of a kind already has its type by now. The first call has also sorted the cards, as
    // `pairRanks` requires: 5 5 6 6 becomes 5 6.
    if (type != PlayType::none || cards.size() != 4) return type;
    return typeIf(isTienLenStraight(pairRanks(cards)), PlayType::HaiDoiThong);
}

PlayType SAM_rule::typeOfTurn(Cards& cards) {
    if (cards.size() < shortestStraight) return ofOneRank(cards);
    std::ranges::stable_sort(cards, {}, sheddingRank);
    if (isSamStraight(cards)) return PlayType::Sanh;
    if (cards.size() != 8) return ofOneRank(cards);
    // Sorting brings equal ranks together, so the two halves are the two fours; their ranks need
    // not be neighbours.
    return typeIf(sameRank(CardSpan(cards).first(4)) && sameRank(CardSpan(cards).last(4)), PlayType::HaiTuQuy);
}

}  // namespace vemora::rules
