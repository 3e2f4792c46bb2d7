#pragma once

#include <optional>

#include "rules/phom.h"
#include "server/games/card_lists.h"

namespace vemora::server {

/// A Phỏm hand divided into melds and the rest.
struct MeldPlan {
    rules::Melds melds;
    Cards rest;  ///< Lowest first.

    /// At most one card is left, and that one is discarded.
    bool isU() const { return rest.size() <= 1; }
};

/// The sum of the ranks: the lowest hand wins.
int phomPoints(CardSpan cards);

/// The best division in which each `taken` card lies in a meld of its own; nothing when there is none.
std::optional<MeldPlan> planMelds(Cards hand, CardSpan taken);

/// Whether no two cards could ever lie in one meld, which wins at the deal.
bool isUKhan(CardSpan hand);

}  // namespace vemora::server
