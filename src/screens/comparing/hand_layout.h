#pragma once

#include "rules/three_cards.h"
#include "screens/table/seat/seat.h"

namespace vemora::comparing {

/// How far beside a seat's centre its result reaches, the banner and the signed amount, with a gap: the cards that a
/// seat shows lie further out.
inline constexpr double resultReach = 224.0 / 2 + 10;

/// Where a hand lies at a table of nine seats: a row of small cards, each half covering the one before.
class HandLayout {
public:
    HandLayout(const table::Seat& seat, Size card, std::size_t count);

    /// The centre of a card, counted from 0.
    Vec2 place(std::size_t index) const;
    double top() const { return corner_.y; }

    /// Draws the hand's point in picture digits, or the banner of its type, under the row.
    Group& initPoint(Group& parent, App& app, rules::HandValue value) const;

private:
    Size card_;
    double width_;
    Vec2 corner_;  // Top left.
};

}  // namespace vemora::comparing
