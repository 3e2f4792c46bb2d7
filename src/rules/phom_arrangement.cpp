#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <tuple>

#include "rules/phom.h"

namespace vemora::rules {
namespace {

// Meld ids count in tenths.
constexpr int idStep = 10;
constexpr int secondPassOffset = 110;
constexpr int sliceStep = 3;
constexpr int reformedId = 1000;

constexpr std::size_t meldSize = 3;
constexpr std::size_t mostSlices = 3;
constexpr std::size_t deckSize = 52;

using Group = std::vector<PhomCard*>;

bool arePartners(CardValue a, CardValue b) {
    if (a.face != b.face) return equal(a, b);
    const auto gap = std::abs(std::int64_t{a.card} - b.card);
    return gap == 1 || gap == 2;
}

void sortPairSuite(PhomHand& hand) {
    std::ranges::stable_sort(hand, {}, [](const PhomCard& card) {
        return std::tuple(card.pair, card.pair == Pair::melded ? card.suite : std::nullopt, card.value);
    });
}

/// Marks every card outside the melds by where its partners are, and sorts the hand.
void calPair(PhomHand& hand) {
    for (PhomCard& card : hand) {
        if (card.suite) continue;
        card.pair = Pair::loose;
        for (const PhomCard& other : hand) {
            if (!arePartners(card.value, other.value)) continue;
            card.pair = std::min(card.pair, other.suite ? Pair::touching : Pair::partnered);
        }
    }
    sortPairSuite(hand);
}

/// The groups of two or more partnered cards in a sorted hand; a card joins the first group whose last card it extends.
std::vector<Group> groupsOf(PhomHand& hand, SortMode mode) {
    std::vector<Group> groups;
    for (PhomCard& card : hand) {
        if (card.pair != Pair::partnered) continue;
        const auto group = std::ranges::find_if(groups, [&](const Group& members) {
            const CardValue last = members.back()->value;
            return mode == SortMode::number ? equal(last, card.value)
                                            : last.face == card.value.face && follows(last, card.value);
        });
        (group == groups.end() ? groups.emplace_back() : *group).push_back(&card);
    }
    std::erase_if(groups, [](const Group& group) { return group.size() < 2; });
    return groups;
}

/// One pass for runs or for sets. A long run is cut into slices of three, the last slice taking the rest.
void findMelds(PhomHand& hand, SortMode mode, int id) {
    for (const Group& group : groupsOf(hand, mode)) {
        id += idStep;
        if (group.size() < meldSize) continue;
        const std::size_t slices = mode == SortMode::face ? std::min(group.size() / meldSize, mostSlices) : 1;
        for (std::size_t place = 0; place < group.size(); ++place) {
            group[place]->pair = Pair::melded;
            group[place]->suite = id + sliceStep * static_cast<int>(std::min(place / meldSize, slices - 1));
        }
    }
    sortPairSuite(hand);
}

/// Lets long melds lend an end card when that makes one meld of all the cards left over.
void reform(PhomHand& hand) {
    if (std::ranges::count(hand, Pair::partnered, &PhomCard::pair) == 0) return;
    Cards leftovers;
    for (const PhomCard& card : hand) {
        if (!card.suite) leftovers.push_back(card.value);
    }
    for (const PhomHand& meld : meldsOf(hand)) {
        if (meld.size() <= meldSize) continue;
        for (const CardValue lent : {meld.front().value, meld.back().value}) {
            leftovers.push_back(lent);
            if (!PHOM_rule::isPhom(leftovers)) {
                leftovers.pop_back();
                continue;
            }
            for (PhomCard& card : hand) {
                if (!card.suite || card.value == lent) card.suite = reformedId;
            }
        }
    }
    sortPairSuite(hand);
}

}  // namespace

int sortSuite(PhomHand& hand, SortMode mode) {
    for (PhomCard& card : hand) {
        card.pair = Pair::loose;
        card.suite.reset();
    }
    // The search is quadratic, and more cards than a deck holds are no hand.
    if (hand.size() > deckSize) return 0;
    calPair(hand);
    findMelds(hand, mode, 0);
    findMelds(hand, mode == SortMode::face ? SortMode::number : SortMode::face, secondPassOffset);
    calPair(hand);
    reform(hand);
    return static_cast<int>(std::ranges::count_if(hand, [](const PhomCard& card) { return card.suite.has_value(); }));
}

}  // namespace vemora::rules
