#pragma once

#include <cstddef>

#include "base/geometry.h"
#include "engine/screen_area.h"

namespace vemora::table {
class Seat;
}

namespace vemora::shedding {

/// The rows of cards in front of a Phỏm player.
enum class Row { discards, taken, melds, cardsLeft };

/// A card's place in its row. Everything counts from 0; in the row of melds `index` and `count` run over all of them.
struct RowPlace {
    Row row = Row::discards;
    std::size_t index = 0;
    std::size_t count = 1;
    std::size_t meld = 0;
    std::size_t meldCount = 1;
};

inline constexpr double tableCardScale = 0.5;
Size tableCardSize(const ScreenArea& screen);

/// The top-left corner of that card.
Vec2 cornerOf(const table::Seat& seat, const RowPlace& place);
/// Where a discard comes down before it slides into its row.
Vec2 discardSpot(const table::Seat& seat);

}  // namespace vemora::shedding
