#pragma once

#include <vector>

#include "engine/group.h"
#include "net/games/spin_history.h"

namespace vemora {
class App;
}

namespace vemora::slot {

/// From here up, the stake and the histories' amounts are given in thousands.
inline constexpr Money shortAmountLimit = 100'000;

// Each opens a popup in `layer`, which a tap beside its content closes.

void initMyHistory(Group& layer, App& app, const std::vector<net::SpinHistoryEntry>& spins);
void initJackpotHistory(Group& layer, App& app, const std::vector<net::JackpotEntry>& winners);
/// The reward table, with this machine's symbols.
void initHelp(Group& layer, App& app, net::RoomId machine);

}  // namespace vemora::slot
