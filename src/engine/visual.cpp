/*
 * Lays a leaf's box around its anchor: 100 by 40 anchored at the centre starts at (-50, -20).
 */
#include "engine/visual.h"

namespace vemora {

Visual::Visual(Engine& engine, Size size, Vec2 position, Vec2 anchor, Color color, double alpha)
    : Node(engine), anchor(anchor), color(color), size_(size) {
    setPosition(position);
    this->alpha = alpha;
}

Box Visual::localBounds() const {
    return Box::at({-anchor.x * size_.width, -anchor.y * size_.height}, size_);
}

}  // namespace vemora
