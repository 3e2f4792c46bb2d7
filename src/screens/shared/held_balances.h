#pragma once

#include <optional>
#include <utility>

#include "app/player.h"
#include "net/payment.h"

namespace vemora {

/// The balances that a spin's answer brought. The player sees them only once the machine has come to rest, but they
/// must not be lost when the machine goes before that: whichever comes first writes them, once. A newer spin's balances
/// take the place of those held.
class HeldBalances {
public:
    void hold(net::Balances balances) { held_ = balances; }

    /// False when nothing was held.
    bool payOut(Player& player) {
        const auto balances = std::exchange(held_, std::nullopt);
        if (balances) player.takeBalances(balances->gold, balances->koin);
        return balances.has_value();
    }

private:
    std::optional<net::Balances> held_;
};

}  // namespace vemora
