#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/card_value.h"
#include "base/random.h"

namespace vemora::server {

struct Deal {
    std::vector<Cards> hands;  ///< One for each player, in seat order.
    Cards stock;               ///< The rest of the deck; the first card is drawn first.
};

/// Every outcome of chance comes from here, so that a test can fix it.
class Dealer {
public:
    explicit Dealer(std::uint64_t seed) : random_(seed) {}

    /// Deals from one shuffled deck, which must hold enough cards.
    Deal deal(int players, int cardsEach);
    /// `count` numbers from `low` to `high`. `game` names who rolls, since several games run at once.
    std::vector<int> roll(const std::string& game, int count, int low, int high);

    /// The next deal starts with these cards; hands that are missing or short are filled up at random.
    void fixNextDeal(Deal deal) { fixedDeals_.push_back(std::move(deal)); }
    /// The next roll of `game` starts with these numbers. Fixed deals and rolls queue up.
    void fixNextRoll(const std::string& game, std::vector<int> numbers);

    /// For what no test needs to fix.
    Random& random() { return random_; }

private:
    Random random_;
    std::deque<Deal> fixedDeals_;
    std::map<std::string, std::deque<std::vector<int>>> fixedRolls_;
};

}  // namespace vemora::server
