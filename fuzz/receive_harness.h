#pragma once

#include <string_view>

namespace vemora::net {

/// Feeds `bytes` to a connected client with every listener registered, once for each game. Returns the listener calls.
int receiveInEveryGame(std::string_view bytes);

}  // namespace vemora::net
