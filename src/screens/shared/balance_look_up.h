#pragma once

#include <optional>

#include "net/wire/codes.h"

namespace vemora {

class App;

namespace net {
struct UserRecord;
}

/// Asks the server for the player's balances, where the client may have missed a change of them, and notes the
/// request's ticket in `Player::balanceLookUps`. The screen that hears its answer to GET_USER_INFO takes them from
/// her own record.
void askBalancesAgain(App& app);

/// Whether the answer to GET_USER_INFO being heard is that of such a look-up, which then waits no more. Her own record
/// in it gives the balances, which the current scene shows; a record of anyone else writes nothing.
bool takeLookedUpBalances(App& app, net::ResultCode result, const std::optional<net::UserRecord>& user);

}  // namespace vemora
