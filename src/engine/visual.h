#pragma once

#include "base/color.h"
#include "engine/node.h"

namespace vemora {

/// Which point of a node lies at its position, as fractions of its size.
namespace anchors {
inline constexpr Vec2 topLeft{0, 0}, top{0.5, 0}, topRight{1, 0};
inline constexpr Vec2 left{0, 0.5}, centre{0.5, 0.5}, right{1, 0.5};
inline constexpr Vec2 bottomLeft{0, 1}, bottom{0.5, 1}, bottomRight{1, 1};
}  // namespace anchors

/// A leaf of the display tree: something with a size, an anchor and a colour.
class Visual : public Node {
public:
    Vec2 anchor;
    Color color;  ///< The fill of a shape, the colour of a text, the tint of an image.

    Box localBounds() const override;
    void setSize(Size size) override { size_ = size; }
    Size size() const { return size_; }

protected:
    Visual(Engine& engine, Size size, Vec2 position, Vec2 anchor, Color color, double alpha);

    Size size_;
};

}  // namespace vemora
