#pragma once

#include <functional>

#include "server/core/account.h"

namespace vemora::server {

class Server;

/// Makes the accounts of the computer opponents, each with a past, unless an earlier run has.
void ensureBots(Accounts& accounts);

/// Any computer opponent that `isFree` accepts, topped up to at least `funds`; none when it accepts none.
Account* pickBot(Server& server, ChipType currency, Money funds, const std::function<bool(const Account&)>& isFree);

}  // namespace vemora::server
