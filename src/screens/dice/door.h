#pragma once

#include <array>

#include "base/weak.h"
#include "engine/group.h"
#include "engine/text.h"
#include "net/room_records.h"

namespace vemora::dice {

/// The turning light on a door that has won.
inline constexpr Size highlightSize{218, 218};

/// A place to bet on, as its game has laid it out.
struct Door {
    Vec2 centre;  ///< Of its highlight.
    Vec2 anchor;  ///< The foot of the leftmost stack of chips.
    Box landing;  ///< Where the house puts what it pays.
    /// How far below the anchor the chips that miss a stack land, from and to.
    Vec2 strewnRows{40, 80};
    Weak<Text> totalValue;
    Weak<Text> myValue;
};

class Doors {
public:
    /// By number, from 1. The decoders let no other number through.
    Door& operator[](int number) { return doors_.at(number - 1); }
    const Door& operator[](int number) const { return doors_.at(number - 1); }

    // A door that the record does not name keeps its text.
    void updatePotMyValue(const std::optional<net::UserProperties>& properties);
    void updateTotalPotValue(const net::RoomRecord& room);
    void clearValues();

private:
    std::array<Door, net::doorCount> doors_;
};

Text& addTotalValue(Group& layer, Vec2 at, Vec2 anchor);
Text& addMyValue(Group& layer, Vec2 at, Vec2 anchor);

/// 0 when the record names none.
Money stakeOn(const std::optional<net::UserProperties>& properties, int door);

}  // namespace vemora::dice
