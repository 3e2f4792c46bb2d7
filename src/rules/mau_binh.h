#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/card_value.h"

namespace vemora::rules {

/// The category of a Mậu binh row; the higher number wins. Its mark is the frame "efx_mb_<number>".
enum class ChiType {
    MAU_THAU = 1,
    DOI,
    THU,
    SAM_CO,
    SANH,
    SANH_HA,
    SANH_THUONG,
    THUNG,
    CU_LU,
    TU_QUY,
    TU_QUY_A,
    THUNG_PHA_SANH,
    THUNG_PHA_SANH_HA,
    THUNG_PHA_SANH_THUONG,
};

/// The name shown to the player.
std::string_view nameOf(ChiType type);

/// An arranged hand: two rows of five cards, then one of three.
using Rows = std::array<Cards, 3>;
inline constexpr std::array<std::size_t, 3> rowSizes{5, 5, 3};

namespace MAUBINH_rule {

/// Sorts by rank, ace high.
void sortCard(Cards& row);

/// Puts the decisive cards first. A row of neither five nor three cards has no category and keeps its order.
std::optional<ChiType> typeOfChi(Cards& row);

/// 1 when `row` is the stronger, -1 when `other` is, else 0. A row without a category loses to any with one.
int compareChi(Cards row, Cards other);

/// Whether a row is stronger than the row before it.
bool isFouled(const Rows& rows);

}  // namespace MAUBINH_rule
}  // namespace vemora::rules
