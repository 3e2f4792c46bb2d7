#pragma once

#include <optional>
#include <vector>

#include "rules/card_order.h"

namespace vemora::rules {

namespace PHOM_rule {
/// Whether the cards are one meld: three or more of one rank, or of one suit in a row with the ace low.
bool isPhom(Cards cards);

/// Whether the cards may be discarded: exactly one.
bool typeOfTurn(CardSpan cards);
}  // namespace PHOM_rule

/// How well an arrangement could use a card; a hand is shown in this order.
enum class Pair {
    melded = 1,
    partnered,  ///< One card short of a meld with another card outside the melds.
    touching,   ///< Its only partners lie in melds.
    loose,
};

/// A card of a Phỏm hand with the marks that an arrangement gives it.
struct PhomCard {
    CardValue value;
    bool eaten = false;     ///< Taken from another player's discards.
    std::size_t index = 0;  ///< The caller's own: it tells where the card stood before the hand was arranged.
    Pair pair = Pair::loose;
    std::optional<int> suite;  ///< The id of its meld in tenths (12.3 is 123); absent outside the melds.
};

using PhomHand = std::vector<PhomCard>;
using Melds = std::vector<Cards>;

/// `cards` as a hand, each with its `index`; those among `eaten` are marked.
PhomHand phomHand(CardSpan cards, CardSpan eaten = {});
Cards valuesOf(const PhomHand& hand);

/// Which melds an arrangement looks for first.
enum class SortMode {
    face,    ///< Runs.
    number,  ///< Sets.
};

/// Finds the melds, marks and reorders the hand, and returns the number of cards in melds.
int sortSuite(PhomHand& hand, SortMode mode);

/// Arranges the hand in the mode that puts more cards in melds, and in `onTie` when both do equally well.
int sortSuiteBest(PhomHand& hand, SortMode onTie);

/// Arranges the hand in the better mode, runs first on a tie, and tells whether it holds enough meld cards for a U.
bool checkU(PhomHand& hand);

/// The melds of an arranged hand, in the order of their first cards.
std::vector<PhomHand> meldsOf(const PhomHand& hand);

/// Whether a laid meld is still one meld with `cards` added.
bool checkAttach(CardSpan meld, CardSpan cards);

/// Whether a meld may be laid: three or more cards, at most one of them taken.
bool isLayableSuite(const PhomHand& meld);

/// The melds that `mode` makes of all the cards; nothing when a card is left over or a meld may not be laid.
std::optional<Melds> grouping(PhomHand cards, SortMode mode);

/// The ways to lay a selection: none, one to send at once, or two for the player to choose from, runs first.
std::vector<Melds> layChoices(const PhomHand& selection);

/// The order in which a laid meld is shown: by rank, then by suit.
void sortMeld(Cards& meld);

}  // namespace vemora::rules
