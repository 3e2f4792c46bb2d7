/*
 * Classifies small hands under two rule sets that share the helpers for short hands, sums and card
 * points. BACAY_rule reads the hand as it lies, while LIENG_rule first sorts it in place, because
 * isLieng relies on that order.
 */
#include "rules/three_cards.h"

#include <algorithm>

namespace vemora::rules {
namespace {

constexpr std::size_t handSize = 3;

/// The value of one or two cards.
HandValue shortHand(CardSpan cards) {
    if (cards.size() == 1) return {HandType::MotLa};
    return {sameRank(cards) ? HandType::Doi : HandType::point};
}

int sumOf(CardSpan cards) {
    return cardPoint(cards[0]) + cardPoint(cards[1]) + cardPoint(cards[2]);
}

/// For three or more cards sorted ace high.
bool isLieng(CardSpan cards) {
    if (cards.back().card != CardValue::ace) return consecutive(cards);
    // With an ace at the end, only 2-3-ace and queen-king-ace pass; the check on the first two
    // cards rules out 2-2-ace.
    const bool touchesAce = cards[0].card == 2 || cards[0].card == CardValue::queen;
    return cards.size() == handSize && touchesAce && follows(cards[0], cards[1]);
}

}  // namespace

std::string_view nameOf(HandType type) {
    switch (type) {
        case HandType::MotLa: return "MotLa";
        case HandType::Doi: return "Doi";
        case HandType::sap: return "sap";
        case HandType::lieng: return "lieng";
        case HandType::anh: return "anh";
        default: return {};
    }
}

int cardPoint(CardValue value) {
    return std::clamp(value.card, 0, 10);
}

HandValue BACAY_rule::typeOfTurn(CardSpan cards) {
    if (cards.empty() || cards.size() > handSize) return {HandType::point, 0};
    if (cards.size() < handSize) return shortHand(cards);
    if (sameRank(cards)) return {HandType::sap};
    return {HandType::point, sumOf(cards)};
}

int BACAY_rule::shownPoint(int sum) {
    // Taking 1 off before the remainder keeps full tens at 10: 30 gives 29 % 10 + 1 = 10, and 17
    // gives 7.
    return sum <= 0 ? 0 : (sum - 1) % 10 + 1;
}

HandValue LIENG_rule::typeOfTurn(Cards& cards) {
    if (cards.empty()) return {};
    if (cards.size() < handSize) return shortHand(cards);
    std::ranges::stable_sort(cards, [](CardValue a, CardValue b) { return compareLieng(b, a) > 0; });
    // Comes before the size test because a longer run without an ace counts too, and before the
    // court cards so that jack-queen-king is lieng.
    if (isLieng(cards)) {
        if (cards.back().card == CardValue::ace && cards.front().card == 2) std::swap(cards.front(), cards.back());
        return {HandType::lieng};
    }
    if (cards.size() > handSize) return {};
    if (sameRank(cards)) return {HandType::sap};
    if (std::ranges::all_of(cards, [](CardValue value) { return value.card >= CardValue::jack; }))
        return {HandType::anh};
    // King, 9 and 5 add up to 10 + 9 + 5 = 24, which is worth 4.
    return {HandType::point, sumOf(cards) % 10};
}

}  // namespace vemora::rules
