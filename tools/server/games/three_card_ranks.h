#pragma once

#include <compare>

#include "base/card_value.h"
#include "rules/three_cards.h"

namespace vemora::server {

/// What a hand of three cards is worth at a showdown. Two hands from one deck never tie: the top card decides last.
struct HandRank {
    enum class Kind { point, anh, lieng, sap };

    Kind kind = Kind::point;
    int point = 0;
    int topRank = 0;
    int topSuit = 0;

    auto operator<=>(const HandRank&) const = default;
};

HandRank baCayRank(const Cards& hand);
HandRank liengRank(Cards hand);

}  // namespace vemora::server
