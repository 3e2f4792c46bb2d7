#pragma once

#include "net/wire/codes.h"

namespace vemora {
class App;
}

namespace vemora::payment {

/// A request that moves money was answered, but its success could not be read: the money may have moved. Such an
/// answer must not invite the player to try again.
inline bool isOutcomeUnknown(net::ResultCode result, bool hasAnswer) {
    return !hasAnswer && result == net::ResultCode::UNKNOWN_ERROR;
}

/// Asks the server for the player's balances, and notes the request's ticket in `Player::balanceLookUps`. The screen
/// that hears its answer to GET_USER_INFO takes them from her own record.
void askBalancesAgain(App& app);

}  // namespace vemora::payment
