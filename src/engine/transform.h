#pragma once

#include "base/geometry.h"

namespace vemora {

/// An affine map of the plane.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then rotates clockwise, then moves.
    static Transform of(Vec2 position, double degrees, Vec2 scale);

    Vec2 apply(Vec2 point) const {
        return {xAxis.x * point.x + yAxis.x * point.y + origin.x, xAxis.y * point.x + yAxis.y * point.y + origin.y};
    }
    /// The smallest axis-aligned box around the mapped box.
    Box apply(const Box& box) const;
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;

    bool isInvertible() const;
    /// The identity when there is no inverse.
    Transform inverse() const;
    /// By how much lengths grow, at most.
    double scale() const;
};

}  // namespace vemora
