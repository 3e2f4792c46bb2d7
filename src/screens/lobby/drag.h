#pragma once

#include <cmath>

#include "engine/touch.h"

namespace vemora::lobby {

/// Whether the finger has strayed too far for its touch to be a tap.
inline bool isDrag(const Touch& touch) {
    constexpr double slack = 10;
    const Vec2 way = touch.position - touch.start;
    return std::abs(way.x) > slack || std::abs(way.y) > slack;
}

}  // namespace vemora::lobby
