#pragma once

namespace vemora {
class App;
}

namespace vemora::minigames {

/// After a game has written the player's balances: the scene beneath shows them, a table on her own seat.
void showBalances(App& app);

}  // namespace vemora::minigames
