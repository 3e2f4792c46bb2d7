#pragma once

namespace vemora {

class App;

/// Asks the server for the player's balances, where the client may have missed a change of them, and notes the
/// request's ticket in `Player::balanceLookUps`. The screen that hears its answer to GET_USER_INFO takes them from
/// her own record.
void askBalancesAgain(App& app);

}  // namespace vemora
