#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "app/player.h"
#include "net/payment.h"

namespace vemora {

/// The balances that a spin's answer brought. The player sees them only once the machine has come to rest, but they
/// must not be lost when the machine goes before that: whichever comes first writes them, once. A newer spin's balances
/// take the place of those held. A balance that came after this answer (another machine's, a pushed total, the lobby's
/// look-up) has been written already and stands.
class HeldBalances {
public:
    explicit HeldBalances(Player& player) : player_(player) {}

    void hold(net::Balances balances) {
        held_ = balances;
        answer_ = ++player_.balanceAnswers;
        creditedGold_ = player_.creditedGold;
        creditedKoin_ = player_.creditedKoin;
    }

    /// False when nothing was held.
    bool payOut() {
        const auto balances = std::exchange(held_, std::nullopt);
        if (!balances) return false;
        write(ChipType::gold, balances->gold);
        write(ChipType::koin, balances->koin);
        return true;
    }

private:
    void write(ChipType currency, std::optional<Money> balance) const {
        std::uint64_t& written = player_.answerOf(currency);
        if (!balance || written > answer_) return;
        // The server has added a reward that was claimed while the machine turned to the balance that it held.
        const Money credited =
            player_.creditedOf(currency) - (currency == ChipType::gold ? creditedGold_ : creditedKoin_);
        player_.balance(currency) = std::clamp(*balance + credited, -maxMoney, maxMoney);
        written = answer_;
    }

    Player& player_;
    std::optional<net::Balances> held_;
    std::uint64_t answer_ = 0;
    Money creditedGold_ = 0;  // The player's credits when the balances were held.
    Money creditedKoin_ = 0;
};

}  // namespace vemora
