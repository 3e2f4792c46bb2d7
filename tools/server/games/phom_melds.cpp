/*
 * Finds the best division of a Phỏm hand by trying them all. planMelds() sorts the hand once;
 * search() then puts its lowest card in each meld it can begin, or among the rest, and goes on
 * with what remains. costOf() decides which complete division is kept.
 */
#include "server/games/phom_melds.h"

#include <algorithm>
#include <tuple>

namespace vemora::server {
namespace {

/// The melds whose lowest card is the first of the sorted `hand`.
rules::Melds meldsFromFirst(const Cards& hand) {
    Cards run{hand.front()};
    rules::Melds sets{run};
    rules::Melds melds;
    for (const CardValue card : CardSpan(hand).subspan(1)) {
        if (rules::equal(card, hand.front())) {
            // sets grows in this loop, so a copy is walked. Four cards of a rank end up as eight
            // sets around the first card, of which three triples and one four survive the size
            // check.
            for (Cards set : rules::Melds(sets)) {
                set.push_back(card);
                sets.push_back(std::move(set));
            }
        } else if (card.face == run.back().face && rules::follows(run.back(), card)) {
            run.push_back(card);
            melds.push_back(run);
        }
    }
    melds.insert(melds.end(), sets.begin(), sets.end());
    std::erase_if(melds, [](const Cards& meld) { return meld.size() < 3; });
    return melds;
}

auto costOf(const MeldPlan& plan) {
    // A U comes first: a king left alone (13 points) beats an ace and a 2 left over (3 points).
    return std::tuple(!plan.isU(), phomPoints(plan.rest), plan.melds.size());
}

void search(const Cards& hand, CardSpan taken, MeldPlan& plan, std::optional<MeldPlan>& best) {
    if (hand.empty()) {
        if (!best || costOf(plan) < costOf(*best)) best = plan;
        return;
    }
    for (const Cards& meld : meldsFromFirst(hand)) {
        if (!rules::isLayableSuite(rules::phomHand(meld, taken))) continue;
        plan.melds.push_back(meld);
        search(without(hand, meld), taken, plan, best);
        plan.melds.pop_back();
    }
    // A taken card may not be left over, so the branch ends here; if every branch does,
    // planMelds() returns nothing.
    if (std::ranges::count(taken, hand.front()) > 0) return;
    plan.rest.push_back(hand.front());
    search({hand.begin() + 1, hand.end()}, taken, plan, best);
    plan.rest.pop_back();
}

}  // namespace

int phomPoints(CardSpan cards) {
    int points = 0;
    for (const CardValue card : cards) points += card.card;
    return points;
}

std::optional<MeldPlan> planMelds(Cards hand, CardSpan taken) {
    rules::sortMeld(hand);
    MeldPlan plan;
    std::optional<MeldPlan> best;
    search(hand, taken, plan, best);
    return best;
}

bool isUKhan(CardSpan hand) {
    rules::PhomHand arranged = rules::phomHand(hand);
    rules::sortSuite(arranged, rules::SortMode::face);
    return std::ranges::count(arranged, rules::Pair::loose, &rules::PhomCard::pair) == std::ssize(hand);
}

}  // namespace vemora::server
