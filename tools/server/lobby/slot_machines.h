#pragma once

#include "server/core/module.h"

namespace vemora::server {

struct SlotMachine {
    int id = 0;
    Money bet = 0;  ///< For one line, in the premium currency.

    /// Where the jackpot starts, and starts again once it is won.
    Money lowestJackpot() const { return bet * 5000; }
};

/// The slot zone's machines and their jackpots.
class SlotMachines : public Module {
public:
    static constexpr SlotMachine all[] = {{793, 100}, {794, 1000}, {795, 10'000}};

    explicit SlotMachines(Server& server);

    static const SlotMachine* withBet(Money bet);

    Money jackpot(const SlotMachine& machine) const;
    /// Keeps the amount across runs and shows it to everybody in the zone.
    void setJackpot(const SlotMachine& machine, Money funds);

private:
    Answer list(const Request& request) const;
};

}  // namespace vemora::server
