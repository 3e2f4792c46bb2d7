#pragma once

#include <functional>

#include "base/money.h"
#include "engine/group.h"
#include "engine/image.h"

namespace vemora {
class App;
}

namespace vemora::table {

inline constexpr Size chipSize{45, 45};

/// One chip of a denomination that the button sheet has.
Image& addChip(Group& parent, App& app, Money value, Vec2 at, Size size = chipSize);

/// The flight of a chip between two points, at the speed that all chips of the seats share.
Tween chipFlight(Vec2 from, Vec2 to, double delay = 0);

}  // namespace vemora::table
