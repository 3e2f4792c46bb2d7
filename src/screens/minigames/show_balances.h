#pragma once

namespace vemora {
class App;
}

namespace vemora::minigames {

/// After a game has written the player's balances: a lobby screen or a table beneath it shows them.
void showBalances(App& app);

}  // namespace vemora::minigames
