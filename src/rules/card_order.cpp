/*
 * Compares single cards under the different rank orders and tests whole spans for a shared rank, a
 * shared suit or a run.
 */
#include "rules/card_order.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace vemora::rules {

std::optional<bool> compare(CardValue a, CardValue b) {
    if (equal(a, b)) return std::nullopt;
    // A 2 beats an ace here, 15 to 14.
    return sheddingRank(a) > sheddingRank(b);
}

int compareMauBinh(CardValue a, CardValue b) {
    if (aceHighRank(a) == aceHighRank(b)) return 0;
    return aceHighRank(a) > aceHighRank(b) ? 1 : -1;
}

int compareLieng(CardValue a, CardValue b) {
    if (const int byRank = compareMauBinh(a, b)) return byRank;
    // Two identical cards give -1 whichever comes first.
    return a.face > b.face ? 1 : -1;
}

bool sortsBefore(CardValue a, CardValue b) {
    return std::pair(sheddingRank(a), a.face) < std::pair(sheddingRank(b), b.face);
}

void sortCards(Cards& cards) {
    std::ranges::stable_sort(cards, sortsBefore);
}

bool sameRank(CardSpan cards) {
    // An empty span passes, and `front()` is then never called.
    return std::ranges::all_of(cards, [&](CardValue value) { return equal(value, cards.front()); });
}

bool sameSuit(CardSpan cards) {
    return std::ranges::all_of(cards, [&](CardValue value) { return value.face == cards.front().face; });
}

bool consecutive(CardSpan cards) {
    // The cards must already ascend. Duplicates break a run, and so does king to ace, since the
    // ace is 1.
    return std::ranges::adjacent_find(cards, std::not_fn(follows)) == cards.end();
}

}  // namespace vemora::rules
