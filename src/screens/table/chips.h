#pragma once

#include <functional>

#include "base/money.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/text.h"

namespace vemora {
class App;
}

namespace vemora::table {

inline constexpr Size chipSize{45, 45};
/// The plate on which an amount of chips is written, as beside a stake or under a pot.
inline constexpr Size amountPlateSize{114, 34};

/// One chip of a denomination that the button sheet has.
Image& addChip(Group& parent, App& app, Money value, Vec2 at, Size size = chipSize);

/// An amount plate centred there, and its text, which keeps within the plate.
Text& addAmountPlate(Group& parent, App& app, Vec2 centre = {});

/// The flight of a chip between two points, at the speed that all chips of the seats share.
Tween chipFlight(Vec2 from, Vec2 to, double delay = 0);

}  // namespace vemora::table
