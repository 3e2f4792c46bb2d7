#pragma once

#include <cmath>

#include "engine/node.h"

namespace vemora {

/// Rattles a dice bowl along the diagonal until the handle is cancelled. The caller puts it back in its place.
inline Handle shake(Node& node) {
    return node.everyFrame([&node, agle = 0.0](double) mutable {
        const double step = 20 * std::sin(agle++);
        node.setPosition(node.position() + Vec2{step, step});
    });
}

}  // namespace vemora
