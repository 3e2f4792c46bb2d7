/*
 * Validates melds and turns arranged hands into melds that can be laid. `sortSuite` gives each
 * meld card an id, `meldsOf` collects cards by that id, and `grouping` accepts the result only if
 * every card is used and every meld may be laid.
 */
#include "rules/phom.h"

#include <algorithm>

namespace vemora::rules {
namespace {

constexpr std::size_t smallestMeld = 3;
constexpr int meldCardsForU = 9;

}  // namespace

bool PHOM_rule::isPhom(Cards cards) {
    if (cards.size() < smallestMeld) return false;
    // The run test needs ascending cards; the parameter is a copy, so the caller's order stays.
    sortMeld(cards);
    return sameRank(cards) || (sameSuit(cards) && consecutive(cards));
}

bool PHOM_rule::typeOfTurn(CardSpan cards) {
    return cards.size() == 1;
}

PhomHand phomHand(CardSpan cards, CardSpan eaten) {
    PhomHand hand;
    for (const CardValue value : cards) {
        // The size is read before the card is added, so the indexes run from 0.
        hand.push_back({.value = value, .eaten = std::ranges::find(eaten, value) != eaten.end(), .index = hand.size()});
    }
    return hand;
}

Cards valuesOf(const PhomHand& hand) {
    Cards values;
    for (const PhomCard& card : hand) values.push_back(card.value);
    return values;
}

int sortSuiteBest(PhomHand& hand, SortMode onTie) {
    PhomHand other = hand;
    const int otherCount = sortSuite(other, onTie == SortMode::face ? SortMode::number : SortMode::face);
    const int count = sortSuite(hand, onTie);
    // Only a strictly better count replaces the arrangement, which leaves `onTie` in force when
    // both are equal.
    if (otherCount > count) hand = std::move(other);
    return std::max(count, otherCount);
}

bool checkU(PhomHand& hand) {
    return sortSuiteBest(hand, SortMode::face) >= meldCardsForU;
}

std::vector<PhomHand> meldsOf(const PhomHand& hand) {
    std::vector<PhomHand> melds;
    for (const PhomCard& card : hand) {
        if (!card.suite) continue;
        // Cards are matched by id, so those of one meld need not be adjacent.
        const auto meld =
            std::ranges::find(melds, card.suite, [](const PhomHand& cards) { return cards.front().suite; });
        (meld == melds.end() ? melds.emplace_back() : *meld).push_back(card);
    }
    return melds;
}

bool checkAttach(CardSpan meld, CardSpan cards) {
    // A laid group of fewer than three is refused even if the added cards would complete a meld.
    if (meld.size() < smallestMeld || cards.empty()) return false;
    Cards joined(meld.begin(), meld.end());
    joined.insert(joined.end(), cards.begin(), cards.end());
    return PHOM_rule::isPhom(std::move(joined));
}

bool isLayableSuite(const PhomHand& meld) {
    return meld.size() >= smallestMeld && std::ranges::count_if(meld, &PhomCard::eaten) <= 1;
}

std::optional<Melds> grouping(PhomHand cards, SortMode mode) {
    // An empty selection is refused here, so a successful result holds at least one meld.
    if (cards.empty() || sortSuite(cards, mode) != std::ssize(cards)) return std::nullopt;
    Melds melds;
    for (const PhomHand& meld : meldsOf(cards)) {
        if (!isLayableSuite(meld)) return std::nullopt;
        melds.push_back(valuesOf(meld));
    }
    return melds;
}

std::vector<Melds> layChoices(const PhomHand& selection) {
    std::vector<Melds> choices;
    for (const SortMode mode : {SortMode::face, SortMode::number}) {
        if (auto melds = grouping(selection, mode)) choices.push_back(std::move(*melds));
    }
    // The choices count as one when the first runs-first meld also appears in the other. The 4, 5
    // and 6 of three suits stay two choices: three runs or three sets. `front()` is valid because
    // `grouping` never returns an empty list.
    if (choices.size() == 2 && std::ranges::count(choices[1], choices[0].front()) > 0) choices.pop_back();
    return choices;
}

void sortMeld(Cards& meld) {
    std::ranges::sort(meld);
}

}  // namespace vemora::rules
