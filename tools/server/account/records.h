#pragma once

#include "server/core/account.h"

namespace vemora::server {

class Server;

/// What any player may know of an account: names, avatar, balances and overall level.
Value userRecord(const Account& account);
/// The same, with what only its owner may know.
Value ownRecord(const Account& account);

/// What lists of players show. Most computer opponents always seem to be there.
bool appearsOnline(const Server& server, const Account& account);

}  // namespace vemora::server
