/*
 * Deals cards and rolls numbers, using results fixed in advance before random ones. Each call
 * takes the next entry from its queue and fills up at random whatever that entry leaves open.
 */
#include "server/core/dealer.h"

#include <set>

namespace vemora::server {
namespace {

template <typename T>
T takeNext(std::deque<T>& queue) {
    // An empty result means that nothing is fixed, and the callers then fill all of it at random.
    if (queue.empty()) return {};
    T next = std::move(queue.front());
    queue.pop_front();
    return next;
}

Cards deckWithout(const Deal& deal) {
    // Cards already placed in a hand or the stock stay out of the deck, so none is dealt twice.
    std::set<CardValue> dealt(deal.stock.begin(), deal.stock.end());
    for (const Cards& hand : deal.hands) dealt.insert(hand.begin(), hand.end());

    Cards deck;
    for (int card = CardValue::ace; card <= CardValue::king; ++card) {
        for (int face = CardValue::spades; face <= CardValue::hearts; ++face) {
            if (!dealt.contains({card, face})) deck.push_back({card, face});
        }
    }
    return deck;
}

}  // namespace

Deal Dealer::deal(int players, int cardsEach) {
    Deal deal = takeNext(fixedDeals_);
    deal.hands.resize(players);
    Cards deck = deckWithout(deal);
    random_.shuffle(deck);
    for (Cards& hand : deal.hands) {
        for (; std::ssize(hand) < cardsEach && !deck.empty(); deck.pop_back()) hand.push_back(deck.back());
    }
    // Fixed stock cards stay in front of the shuffled rest.
    deal.stock.insert(deal.stock.end(), deck.begin(), deck.end());
    return deal;
}

std::vector<int> Dealer::roll(const std::string& game, int count, int low, int high) {
    // Fixed numbers are not held to `low` and `high`. A fixed 6 with a count of 3 gets two random
    // numbers after it; a longer list is cut.
    std::vector<int> numbers = takeNext(fixedRolls_[game]);
    while (std::ssize(numbers) < count) numbers.push_back(random_.between(low, high));
    numbers.resize(count);
    return numbers;
}

void Dealer::fixNextRoll(const std::string& game, std::vector<int> numbers) {
    fixedRolls_[game].push_back(std::move(numbers));
}

}  // namespace vemora::server
