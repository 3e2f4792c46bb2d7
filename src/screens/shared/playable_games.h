#pragma once

#include <set>

#include "net/wire/game_codes.h"

namespace vemora {

/// The games that this client can seat a player at: each area that plays a game names it when it is installed. A
/// build may leave such an area out (cmake/Areas.cmake), and a lobby then keeps the player rather than set off for a
/// table that nothing here draws.
class PlayableGames {
public:
    void add(net::GameKey game) { games_.insert(game); }
    bool has(net::GameKey game) const { return games_.contains(game); }

private:
    std::set<net::GameKey> games_;
};

}  // namespace vemora
