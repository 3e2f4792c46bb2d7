/*
 * Does the arithmetic on hands that the card games share, and turns lists of cards into protocol
 * values and back, refusing the whole input if one list is bad.
 */
#include "server/games/card_lists.h"

#include <algorithm>

namespace vemora::server {

bool isRed(CardValue card) {
    return card.face >= CardValue::diamonds;
}

bool holds(CardSpan hand, CardSpan cards) {
    // Naming a card twice fails: a hand of 13 loses one card, and 12 + 2 is not 13. A card that is
    // not held fails with 13 + 1.
    return without({hand.begin(), hand.end()}, cards).size() + cards.size() == hand.size();
}

Cards without(Cards hand, CardSpan cards) {
    std::erase_if(hand, [&](CardValue card) { return std::ranges::find(cards, card) != cards.end(); });
    return hand;
}

Cards joined(std::span<const Cards> lists) {
    Cards all;
    for (const Cards& cards : lists) all.insert(all.end(), cards.begin(), cards.end());
    return all;
}

int countGroups(CardSpan cards, int size) {
    int groups = 0;
    for (int rank = CardValue::ace; rank <= CardValue::king; ++rank) {
        // Whole division drops leftovers: four cards of a rank are two groups of 2, but one group
        // of 3.
        groups += static_cast<int>(std::ranges::count(cards, rank, &CardValue::card)) / size;
    }
    return groups;
}

Value toValue(const std::vector<Cards>& lists) {
    Value list = Value::array();
    for (const Cards& cards : lists) list.push(toValue(cards));
    return list;
}

std::optional<std::vector<Cards>> cardListsFrom(const Value& lists) {
    std::vector<Cards> all;
    for (const Value& list : lists.items()) {
        const auto cards = cardsFrom(list);
        if (!cards) return std::nullopt;
        all.push_back(*cards);
    }
    if (all.empty()) return std::nullopt;
    return all;
}

}  // namespace vemora::server
