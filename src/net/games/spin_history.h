#pragma once

#include "net/listener.h"

namespace vemora::net {

/// One of the player's own spins of the slot machine, mini poker or the wheel.
struct SpinHistoryEntry {
    std::string id;
    std::string time;
    Money bet = 0;
    std::optional<Money> sub;  ///< Slot: the amount taken. Mini poker: the currency, 0 or 1.
    Money add = 0;             ///< The amount paid.
    std::optional<int> code;   ///< Slot: the outcome.
    Money gold = 0;            ///< Wheel.
    Money koin = 0;            ///< Wheel.

    void read(const Reader& in);
};

struct JackpotEntry {
    std::string displayName;
    std::string time;
    Money bet = 0;
    Money win = 0;

    void read(const Reader& in);
};

}  // namespace vemora::net
