#pragma once

#include "rules/phom.h"
#include "screens/table/hand.h"

namespace vemora {
class App;
}

/// What Phỏm does with the player's own cards.
namespace vemora::shedding {

/// The cards as the rules see them; each `index` is its place in `cards`.
rules::PhomHand phomHandOf(const std::vector<table::Card*>& cards);

/// Puts the hand into the order of `arranged`, which was made from `hand.cards()`. Nothing moves until orderCards().
void adoptOrder(table::Hand& hand, const rules::PhomHand& arranged);
/// Adds the cards that lie in melds to the selection.
void selectMelds(table::Hand& hand, const rules::PhomHand& arranged);

/// Gives the cards among `acquiredCards` their mark and their green border.
void markTaken(table::Hand& hand, const Cards& acquiredCards);

/// A card from the stock joins the hand on the right.
void addDrawnCard(table::Hand& hand, App& app, CardValue value);
/// A discard flies from `origin`, where it lay at `scale`, to the left of the hand, which is then laid out again.
void addTakenCard(table::Hand& hand, App& app, CardValue value, Vec2 origin, double scale);

}  // namespace vemora::shedding
