/*
 * Splits an amount greedily into chip counts, then expands the counts into single chips for
 * drawing.
 */
#include "rules/chips.h"

#include <algorithm>

namespace vemora::rules {

ChipList convertBet2Chip(Money amount, std::span<const Money> values) {
    ChipList chips;
    for (auto value = values.rbegin(); value != values.rend(); ++value) {
        // Skipping values of zero or less also keeps the division valid. 170 becomes one chip each
        // of 100, 50 and 20.
        if (*value <= 0 || *value > amount) continue;
        chips.push_back({*value, amount / *value});
        amount %= *value;
    }
    return chips;
}

ChipList convertBet2Chip(Money amount) {
    return convertBet2Chip(std::max<Money>(amount, 1), potChipValues);
}

std::vector<Money> eachChip(const ChipList& chips, std::size_t limit) {
    std::vector<Money> values;
    for (const auto& [value, number] : chips) {
        // The limit cuts off the smallest chips first.
        for (Money count = 0; count < number && values.size() < limit; ++count) values.push_back(value);
    }
    return values;
}

}  // namespace vemora::rules
