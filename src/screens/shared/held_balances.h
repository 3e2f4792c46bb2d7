#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "app/player.h"
#include "net/payment.h"

namespace vemora {

/// Counts the spins' answers of the machines that may turn at once: the slot machine and the two mini-game panels
/// above it. Each answer brings the balances as they stood after it, so those of a later answer stand, whichever
/// machine comes to rest last.
struct SpinAnswers {
    std::uint64_t count = 0;
    std::uint64_t goldWritten = 0;  ///< The answer whose Ruvo balance was written last.
    std::uint64_t koinWritten = 0;

    /// Both balances came from elsewhere, newer than every answer so far (a new login's record): none of those is
    /// written after them.
    void supersede() { goldWritten = koinWritten = ++count; }
    /// One balance came from elsewhere, newer than every answer so far (a total that the server pushed).
    void supersede(ChipType currency) { (currency == ChipType::gold ? goldWritten : koinWritten) = ++count; }
};

/// The balances that a spin's answer brought. The player sees them only once the machine has come to rest, but they
/// must not be lost when the machine goes before that: whichever comes first writes them, once. A newer spin's balances
/// take the place of those held; a balance that another machine's later answer has written already is not written.
class HeldBalances {
public:
    explicit HeldBalances(SpinAnswers& answers) : answers_(answers) {}

    void hold(net::Balances balances) {
        held_ = balances;
        answer_ = ++answers_.count;
    }

    /// False when nothing was held.
    bool payOut(Player& player) {
        const auto balances = std::exchange(held_, std::nullopt);
        if (!balances) return false;
        write(balances->gold, player.gold, answers_.goldWritten);
        write(balances->koin, player.koin, answers_.koinWritten);
        return true;
    }

private:
    void write(std::optional<Money> balance, Money& purse, std::uint64_t& written) const {
        if (!balance || written > answer_) return;
        purse = *balance;
        written = answer_;
    }

    SpinAnswers& answers_;
    std::optional<net::Balances> held_;
    std::uint64_t answer_ = 0;
};

}  // namespace vemora
