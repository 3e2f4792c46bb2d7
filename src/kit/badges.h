#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/group.h"

namespace vemora {

class App;
namespace net {
struct BadgeRecord;
}

/// For each of a player's three medals, the counts at which its levels 1 to 6 begin.
inline constexpr std::array<std::array<int, 6>, 3> badgeThresholds{
    {{0, 5, 50, 500, 5000, 10'000}, {0, 5, 25, 250, 2500, 5000}, {0, 1, 5, 10, 100, 500}}};

/// 1 to 6, for the medal `row`, 1 to 3.
int badgeLevel(int row, std::int64_t actual);

/// A player's three medals in a row centred on `at`, 10 apart. A tap on one that has a record opens its tooltip.
Group& addBadges(Group& parent, App& app, const std::vector<net::BadgeRecord>& archs, Vec2 at, double size = 60);

}  // namespace vemora
