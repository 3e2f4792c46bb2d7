#pragma once

#include <compare>
#include <vector>

namespace vemora {

/// A playing card as it travels on the wire. The default order is only for containers: each game has its own.
struct CardValue {
    static constexpr int ace = 1, jack = 11, queen = 12, king = 13;
    static constexpr int spades = 1, clubs = 2, diamonds = 3, hearts = 4;

    int card = 0;  ///< The rank, ace to king.
    int face = 0;  ///< The suit, spades to hearts.

    constexpr bool isValid() const { return card >= ace && card <= king && face >= spades && face <= hearts; }
    auto operator<=>(const CardValue&) const = default;
};

using Cards = std::vector<CardValue>;

}  // namespace vemora
