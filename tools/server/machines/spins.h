#pragma once

#include <string>
#include <vector>

#include "server/core/server.h"

namespace vemora::server {

/// Draws `count` entries of a list by their `weight`, and returns their numbers, counted from 1.
std::vector<int> drawByWeight(Dealer& dealer, const std::string& game, const Value& entries, int count = 1);

/// What a stake adds to a jackpot.
constexpr Money jackpotShare(Money stake) {
    return stake / 100;
}

/// The latest spins and jackpots of one machine, newest first. They outlast a restart.
class SpinLog {
public:
    SpinLog(Server& server, const std::string& machine) : server_(server), shelf_("spins." + machine) {}

    /// Adds the spin's `id` and `time`.
    void addSpin(Account& player, Value spin);
    void addJackpot(const Account& winner, Money bet, Money win);

    Value spinsOf(const Account& player) const { return player.stored(shelf_).items(); }
    Value jackpots() const { return server_.state[shelf_].items(); }

private:
    void prepend(Value& list, Value entry) const;

    Server& server_;
    std::string shelf_;
};

}  // namespace vemora::server
