#pragma once

#include <algorithm>

#include "base/geometry.h"

namespace vemora {

/// A finger needs this much each way, whatever is drawn there.
inline constexpr double minTouchSide = 60;

/// The area that takes the touches of something drawn at `drawn`.
constexpr Size touchSize(Size drawn) {
    return {std::max(drawn.width, minTouchSide), std::max(drawn.height, minTouchSide)};
}

}  // namespace vemora
