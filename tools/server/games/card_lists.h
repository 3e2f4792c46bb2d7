#pragma once

#include <vector>

#include "rules/card_order.h"
#include "server/core/protocol.h"

namespace vemora::server {

using rules::CardSpan;

bool isRed(CardValue card);

/// Whether `hand` holds each of `cards`, none of them named twice.
bool holds(CardSpan hand, CardSpan cards);
Cards without(Cards hand, CardSpan cards);
Cards joined(std::span<const Cards> lists);

/// How many groups of `size` cards of one rank the cards make; four of a kind are two pairs.
int countGroups(CardSpan cards, int size);

Value toValue(const std::vector<Cards>& lists);
/// Nothing unless `lists` is a list of card lists.
std::optional<std::vector<Cards>> cardListsFrom(const Value& lists);

}  // namespace vemora::server
