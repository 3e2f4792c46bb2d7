/*
 * Builds, combines and inverts two-dimensional transforms held as two axis vectors and an origin.
 */
#include "engine/transform.h"

#include <cmath>
#include <numbers>

namespace vemora {
namespace {

double determinant(const Transform& transform) {
    return transform.xAxis.x * transform.yAxis.y - transform.yAxis.x * transform.xAxis.y;
}

}  // namespace

Transform Transform::of(Vec2 position, double degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const double radians = degrees * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Box Transform::apply(const Box& box) const {
    // Absolute values give the upright box that encloses the turned one: a square of side 100
    // turned by 45 degrees needs about 141.4 each way.
    const Size size(std::abs(xAxis.x * box.width()) + std::abs(yAxis.x * box.height()),
                    std::abs(xAxis.y * box.width()) + std::abs(yAxis.y * box.height()));
    return Box::around(apply(box.centre()), size);
}

// The inner transform applies first, so its axes and origin are carried through this one.
Transform Transform::operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            apply(inner.origin)};
}

bool Transform::isInvertible() const {
    return std::abs(determinant(*this)) > 1e-12;
}

Transform Transform::inverse() const {
    // A scale of 0 on either axis cannot be undone, so a default transform is returned.
    if (!isInvertible()) return {};
    const double factor = 1 / determinant(*this);
    Transform result{Vec2(yAxis.y, -xAxis.y) * factor, Vec2(-yAxis.x, xAxis.x) * factor, {}};
    // The result's origin is still zero here, so apply() only turns and scales; negating that
    // cancels the original shift.
    result.origin = result.apply(origin) * -1;
    return result;
}

// The length of the longer axis, which rotation leaves unchanged: scales of 2 and 3 give 3.
double Transform::scale() const {
    return std::sqrt(std::max(xAxis.x * xAxis.x + xAxis.y * xAxis.y, yAxis.x * yAxis.x + yAxis.y * yAxis.y));
}

}  // namespace vemora
