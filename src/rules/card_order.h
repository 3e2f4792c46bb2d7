#pragma once

#include <optional>
#include <span>

#include "base/card_value.h"

namespace vemora::rules {

using CardSpan = std::span<const CardValue>;

/// The rank in the order 2 < 3 < ... < king < ace, from 2 to 14.
constexpr int aceHighRank(CardValue value) {
    return value.card == CardValue::ace ? CardValue::king + 1 : value.card;
}

/// The rank in the order 3 < 4 < ... < king < ace < 2, from 3 to 15.
constexpr int sheddingRank(CardValue value) {
    return value.card == 2 ? CardValue::king + 2 : aceHighRank(value);
}

/// Whether the ranks are the same.
constexpr bool equal(CardValue a, CardValue b) {
    return a.card == b.card;
}

/// Whether `a` ranks above `b` in the shedding order; nothing for equal ranks.
std::optional<bool> compare(CardValue a, CardValue b);

/// 1, 0 or -1 by rank alone, ace high.
int compareMauBinh(CardValue a, CardValue b);

/// 1 or -1 by rank, ace high, then by suit. Never 0, so it is no predicate for a sort.
int compareLieng(CardValue a, CardValue b);

/// The order of a hand on the table: by shedding rank, then by suit.
bool sortsBefore(CardValue a, CardValue b);
void sortCards(Cards& cards);

/// Whether all the cards have one rank.
bool sameRank(CardSpan cards);
bool sameSuit(CardSpan cards);

/// Whether the number of `next` is one above that of `previous`; the ace is number 1.
constexpr bool follows(CardValue previous, CardValue next) {
    return next.card > previous.card && next.card - 1 == previous.card;
}

/// Whether each card follows the one before it.
bool consecutive(CardSpan cards);

}  // namespace vemora::rules
