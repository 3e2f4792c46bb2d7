#pragma once

#include <cstdint>

namespace vemora::net {

using UserId = std::int64_t;
using RoomId = std::int64_t;
/// Of a mail, a mission, an achievement or a prize.
using ItemId = std::int64_t;

}  // namespace vemora::net
