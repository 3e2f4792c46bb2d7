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

/// How many cards lie in each row of a seat. Where the rows of a seat share one line, each row begins after those
/// before it, so all of them can be read: at the player's own seat, and at every seat of a table for four.
struct Line {
    bool isShared = false;
    std::size_t discards = 0;
    std::size_t taken = 0;
    std::size_t meldCards = 0;
    std::size_t melds = 0;
    std::size_t cardsLeft = 0;
    /// At the sides, how far the line may reach from the avatar; 0 for as far as the middle.
    double reach = 0;
    /// Of the cards on the table.
    double scale = 0.5;
    /// At the player's own seat, the bottom of a row above that her line keeps clear of; 0 for none.
    double clearOf = 0;
    /// What the cards of the line are made smaller by, where it is too short for each to show its rank and suit.
    double fit = 1;
};

/// The scale of the line's cards.
inline double cardScaleOf(const Line& line) {
    return line.scale * line.fit;
}
/// How much smaller the cards of a line must be for each card that the next lies on to show its corner, its rank and
/// suit: 1 where the line is long enough as they are.
double lineFit(const table::Seat& seat, const Line& line);

/// How long the line is with the cards half over each other.
double naturalLength(const Line& line, Size card);
/// How far a line at either side may reach when both are drawn: each keeps clear of the other, and a gap in the
/// middle tells them apart.
double sideReach(const ScreenArea& screen, Size card, double length, double opposite);

inline constexpr double tableCardScale = 0.5;
Size tableCardSize(const ScreenArea& screen, double scale = tableCardScale);
/// The scale of the cards where every seat has a line: the lines at the top, at the sides and the player's own lie
/// one above the other, clear of a card that she lifts from her hand.
double sharedLineScale(const ScreenArea& screen);

/// The top-left corner of that card. `line` tells the lengths of the seat's other rows; the place's own row is
/// taken from `place`.
Vec2 rowCorner(const table::Seat& seat, const RowPlace& place, Line line = {});
/// Where a discard comes down before it slides into its row.
Vec2 discardSpot(const table::Seat& seat, const Line& line = {});

}  // namespace vemora::shedding
