#pragma once

#include <cstdint>
#include <optional>

#include "rules/phom.h"

/// The Phỏm move advisor: it answers the four decisions of a turn and sends nothing.
namespace vemora::rules::bot_phom {

/// What lies on the table in front of one player.
struct Seat {
    std::int64_t userID = 0;
    Cards playedCards;
    Cards eatenCards;
    Melds suiteList;
};

using Seats = std::span<const Seat>;

/// Whether to take `checkCard`, the last discard.
bool checkEatenCard(PhomHand myCard, CardValue checkCard);

struct DiscardOptions {
    bool lastLoose = false;  ///< Ignore the table and give the last loose card of the arranged hand.
    bool keyTurn = false;    ///< Accept a riskier card before falling back on the last loose one.
};

/// The card to discard: the one least likely to complete a meld. Nothing when the hand has no loose card.
std::optional<CardValue> getSubmitCard(PhomHand myCard, Seats seats, DiscardOptions options = {});

/// The melds to lay. Nothing when the hand holds no meld; an empty list when its melds may not be laid.
std::optional<Melds> getSubmitSuite(PhomHand myCard);

struct Attachment {
    Cards suite;              ///< The last meld that a card fits.
    std::int64_t userId = 0;  ///< Who laid it.
    Cards cards;              ///< Each card once for every meld that it fits, which need not be `suite`.
};

/// The cards that fit laid melds, if any do.
std::optional<Attachment> getAttachCard(CardSpan myCard, Seats seats);

}  // namespace vemora::rules::bot_phom
