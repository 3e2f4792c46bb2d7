#pragma once

#include "net/wire/codes.h"
#include "screens/shared/balance_look_up.h"

namespace vemora::payment {

/// A request that moves money was answered, but its success could not be read: the money may have moved. Such an
/// answer must not invite the player to try again.
inline bool isOutcomeUnknown(net::ResultCode result, bool hasAnswer) {
    return !hasAnswer && result == net::ResultCode::UNKNOWN_ERROR;
}

}  // namespace vemora::payment
