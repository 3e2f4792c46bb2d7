#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "base/money.h"

namespace vemora::rules {

/// `number` chips of one denomination, each drawn with the frame "chip_<value>".
struct ChipCount {
    Money value = 0;
    Money number = 0;

    bool operator==(const ChipCount&) const = default;
};

/// Largest denomination first.
using ChipList = std::vector<ChipCount>;

/// The chips of a seat's bet stack.
inline constexpr std::array<Money, 21> chipDenominations{
    1,      5,      20,      50,      100,     200,       500,       1'000,      2'000,      5'000,      10'000,
    20'000, 50'000, 100'000, 200'000, 500'000, 1'000'000, 5'000'000, 10'000'000, 50'000'000, 100'000'000};

/// The chips of pots and of flying winnings: there is none of 20,000.
inline constexpr std::array<Money, 20> potChipValues{
    1,      5,      20,      50,      100,     200,       500,       1'000,      2'000,      5'000,
    10'000, 50'000, 100'000, 200'000, 500'000, 1'000'000, 5'000'000, 10'000'000, 50'000'000, 100'000'000};

/// The seat's split: greedy over `values`, which ascend. An amount below the smallest value gives no chip.
ChipList convertBet2Chip(Money amount, std::span<const Money> values);

/// The split of pots and flying winnings, over `potChipValues`. An amount below 1 gives one chip of 1.
ChipList convertBet2Chip(Money amount);

/// One value for each chip to draw, largest first. A huge amount splits into millions of chips, hence the limit.
std::vector<Money> eachChip(const ChipList& chips, std::size_t limit = 60);

}  // namespace vemora::rules
