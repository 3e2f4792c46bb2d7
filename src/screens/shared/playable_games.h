#pragma once

#include <set>
#include <string_view>

#include "net/wire/game_codes.h"

namespace vemora {

class App;

/// The games that this client can seat a player at: each area that plays a game names it when it is installed. A
/// build may leave such an area out (cmake/Areas.cmake), and a lobby then keeps the player rather than set off for a
/// table that nothing here draws.
class PlayableGames {
public:
    void add(net::GameKey game) { games_.insert(game); }
    bool has(net::GameKey game) const { return games_.contains(game); }

    /// Whether a zone of this lobby name plays a game that this build left out. A name of no game is not one.
    bool leavesOut(std::string_view lobbyName) const;

private:
    std::set<net::GameKey> games_;
};

/// What the player is told of a zone that is not open yet, or whose game this build left out.
void tellNotOpenYet(App& app);

/// Whether this build has the scene of that name. Where it left the scene's area out, the player is told as of a
/// left-out game, and stays where she is: ask before anything sets off for the scene.
bool hasScreen(App& app, std::string_view scene);

}  // namespace vemora
