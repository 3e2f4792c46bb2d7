#pragma once

#include "server/core/account.h"

namespace vemora::server {

/// What any player may know of an account: names, avatar, balances and overall level.
Value userRecord(const Account& account);
/// The same, with what only its owner may know.
Value ownRecord(const Account& account);

}  // namespace vemora::server
