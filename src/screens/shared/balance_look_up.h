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
/// in it gives the balances, which the current scene shows, and makes them known (UnknownOutcomes); a record of
/// anyone else, or a failure, writes nothing and leaves the look-up to be asked again.
bool takeLookedUpBalances(App& app, net::ResultCode result, const std::optional<net::UserRecord>& user);

/// For a scene that hears every answer to GET_USER_INFO itself: where the one being heard is her own record, takes her
/// balances from it, which are then known, and returns true.
bool takeOwnBalances(App& app, net::ResultCode result, const std::optional<net::UserRecord>& user);

/// The current scene shows her balances as her record has them, at a table her own seat too.
void showOwnBalances(App& app);

}  // namespace vemora
