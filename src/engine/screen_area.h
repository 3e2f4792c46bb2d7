#pragma once

#include "base/geometry.h"

namespace vemora {

/// The area that every display shows whole, in design units.
inline constexpr Size designSize{1200, 800};
/// The design area is centred on the display, so the centre is the same on all of them.
inline constexpr double CX = designSize.width / 2;
inline constexpr double CY = designSize.height / 2;

/// What is visible: the design area and the margins that the display adds to it, for a window of that shape.
struct ScreenArea {
    double MINX, MINY, MAXX, MAXY, W, H;

    static ScreenArea letterBox(Size pixels);
    bool operator==(const ScreenArea&) const = default;

    Size size() const { return {W, H}; }
    Box box() const { return {MINX, MINY, MAXX, MAXY}; }
};

}  // namespace vemora
