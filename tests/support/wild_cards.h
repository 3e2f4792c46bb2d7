#pragma once

#include <array>
#include <climits>

#include "base/card_value.h"
#include "base/random.h"

namespace vemora {

/// A list that no deck could give: any length, duplicates, and now and then a rank far out of range.
inline Cards wildCards(Random& random) {
    constexpr std::array extremes{INT_MIN, -1, 0, 14, INT_MAX};
    const int topRank = random.between(1, CardValue::king);
    Cards cards(random.chance(0.1) ? random.between(0, 80) : random.between(0, 13));
    for (CardValue& value : cards) {
        value = {random.chance(0.05) ? random.pick(extremes) : random.between(1, topRank), random.between(0, 4)};
    }
    return cards;
}

}  // namespace vemora
