/*
 * Builds the chip pictures and amount plates that the table's effects and seats share, and times a
 * chip's flight by its distance.
 */
#include "screens/table/chips.h"

#include <cmath>

#include "app/app.h"

namespace vemora::table {
namespace {

constexpr double unitsPerMillisecond = 0.4;

}  // namespace

Image& addChip(Group& parent, App& app, Money value, Vec2 at, Size size) {
    return parent.add<Image>(
        {.picture = app.assets.frame("button", "chip_" + std::to_string(value)), .size = size, .at = at});
}

Text& addAmountPlate(Group& parent, App& app, Vec2 centre) {
    parent.add<Image>({.picture = app.assets.frame("button", "bgBet"), .size = amountPlateSize, .at = centre});
    return parent.add<Text>({.size = smallFontSize - 10, .at = centre, .fitWidth = amountPlateSize.width - 16});
}

// The time grows with the distance, so long and short flights have the same average speed: 300
// across and 400 down is 500 units, which takes 1250 milliseconds.
Tween chipFlight(Vec2 from, Vec2 to, double delay) {
    return {.x = to.x,
            .y = to.y,
            .time = std::hypot(to.x - from.x, to.y - from.y) / unitsPerMillisecond,
            .delay = delay,
            .easing = Easing::inOutCubic};
}

}  // namespace vemora::table
