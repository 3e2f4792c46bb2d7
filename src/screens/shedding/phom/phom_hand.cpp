/*
 * Converts the player's hand into the cards that the rules sort, puts a sorted order back, and
 * flies new cards in. phomHandOf numbers the cards and adoptOrder looks those numbers up in the
 * same list, so the hand must not change between the two calls. A drawn and a taken card both
 * enter through flyIntoHand, which lists the card at once and settles its height and border only
 * on landing.
 */
#include "screens/shedding/phom/phom_hand.h"

#include <algorithm>

#include "screens/shedding/phom/rows.h"

namespace vemora::shedding {
namespace {

using table::Card;

double fanStep(const table::Hand& hand) {
    // With 9 cards held this is the step of a fan of 10, since the new card is not counted yet.
    return hand.fanStep(hand.cards().size() + 1);
}

Vec2 loneCardPos(const table::Hand& hand) {
    return {hand.fanX(0, 1), hand.restingTop()};
}

Vec2 getFirstCardPos(const table::Hand& hand) {
    const std::vector<Card*> held = hand.cards();
    if (held.empty()) return loneCardPos(hand);
    const Card& first = *std::ranges::min(held, {}, &Card::x);
    // A selected card sits higher by Card::raise, which is added back so that the newcomer lands
    // at resting height.
    return first.position() + Vec2{-fanStep(hand), first.isSelected() ? Card::raise : 0};
}

Vec2 nextCardPos(const table::Hand& hand) {
    const std::vector<Card*> held = hand.cards();
    if (held.empty()) return loneCardPos(hand);
    return {std::ranges::max(held, {}, &Card::x)->x + fanStep(hand), loneCardPos(hand).y};
}

/// Null for what is no card, or one that the hand holds already. `flight` says where it comes from.
Card* flyIntoHand(table::Hand& hand, App& app, const Card::Options& options, Tween flight) {
    if (!options.value.isValid() || hand.find(options.value)) return nullptr;
    auto& card = hand.cardInHandGroup().add<Card>(app, options);
    hand.listCard.emplace_back(card);
    // The flight overrides the lift of a card that is selected on the way.
    flight.onComplete = [&card, rest = card.y, then = std::move(flight.onComplete)] {
        card.y = rest - (card.isSelected() ? Card::raise : 0);
        // Read on landing, because addTakenCard sets `eaten` only after this function has
        // returned.
        card.cardBorderGreen.isVisible = card.eaten;
        if (then) then();
    };
    card.tweenFrom(std::move(flight));
    return &card;
}

}  // namespace

rules::PhomHand phomHandOf(const std::vector<Card*>& cards) {
    rules::PhomHand hand;
    for (const Card* card : cards) hand.push_back({.value = card->value, .eaten = card->eaten, .index = hand.size()});
    return hand;
}

void adoptOrder(table::Hand& hand, const rules::PhomHand& arranged) {
    // Copied before the list is cleared. Held A, B, C with the indices 2, 0, 1 becomes C, A, B; a
    // card missing from `arranged` would drop out of the list.
    const std::vector<Card*> held = hand.cards();
    hand.listCard.clear();
    for (const rules::PhomCard& card : arranged) hand.listCard.emplace_back(held[card.index]);
}

void selectMelds(table::Hand& hand, const rules::PhomHand& arranged) {
    for (const rules::PhomCard& card : arranged) {
        // Matched by value, so it works before or after adoptOrder.
        if (Card* held = hand.find(card.value); held && card.suite) held->setSelected(true);
    }
}

void markTaken(table::Hand& hand, const Cards& acquiredCards) {
    for (const CardValue value : acquiredCards) {
        if (Card* held = hand.find(value)) held->cardBorderGreen.isVisible = held->eaten = true;
    }
}

void addDrawnCard(table::Hand& hand, App& app, CardValue value) {
    flyIntoHand(hand, app, {.value = value, .at = nextCardPos(hand)}, {.x = CX, .y = CY, .scale = 0.8, .time = 300});
}

void addTakenCard(table::Hand& hand, App& app, CardValue value, Vec2 origin, double scale) {
    Card* card =
        flyIntoHand(hand, app, {.value = value, .at = getFirstCardPos(hand)},
                    {.x = origin.x, .y = origin.y, .scale = scale, .onComplete = [&hand] { hand.orderCards(); }});
    if (!card) return;
    card->eaten = true;
    card->toBack();
}

}  // namespace vemora::shedding
