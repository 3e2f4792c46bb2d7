#pragma once

#include "base/geometry.h"
#include "platform/window.h"

namespace vemora {

/// Positions are on the stage, in design units.
struct Touch {
    TouchPhase phase;
    Vec2 position;
    Vec2 start;  ///< Where it began.
    int id = 0;

    bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

}  // namespace vemora
