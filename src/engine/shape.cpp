/*
 * Draws rectangles and circles, and builds the invisible touch areas and window-wide dims from the
 * same rectangle. Drawing takes a plain quad where it can; round corners and strokes go through
 * one outline of points that serves both fill and stroke.
 */
#include "engine/shape.h"

#include <cmath>
#include <numbers>

#include "engine/engine.h"
#include "engine/group.h"
#include "engine/painter.h"

namespace vemora {
namespace {

// The tolerance is needed because points computed from different arcs differ by rounding even
// where they should be equal.
bool coincide(Vec2 first, Vec2 second) {
    return std::abs(first.x - second.x) + std::abs(first.y - second.y) < 1e-4;
}

/// Clockwise from the bottom-right corner.
std::vector<Vec2> roundedOutline(const Box& box, double radius) {
    const Box inner{box.left + radius, box.top + radius, box.right - radius, box.bottom - radius};
    // Larger corners get more segments, up to 32: radius 100 gives 3 + 1.5 * 10 = 18. Radius 0
    // gives none, so each corner adds a single point.
    const int segments = radius > 0 ? static_cast<int>(std::min(3 + 1.5 * std::sqrt(radius), 32.0)) : 0;
    std::vector<Vec2> outline;
    outline.reserve(4 * (static_cast<std::size_t>(segments) + 1));
    double quarter = 0;
    for (const Vec2 centre : {Vec2(inner.right, inner.bottom), Vec2(inner.left, inner.bottom),
                              Vec2(inner.left, inner.top), Vec2(inner.right, inner.top)}) {
        for (int i = 0; i <= segments; ++i) {
            // The lower bound of 1 avoids dividing zero by zero for square corners.
            const double angle = (quarter + 1.0 * i / std::max(segments, 1)) * std::numbers::pi / 2;
            const Vec2 point = centre + Vec2(std::cos(angle), std::sin(angle)) * radius;
            // The arcs of a pill or a circle meet, and a doubled point would fold the smooth edge over itself.
            const bool isDoubled =
                !outline.empty() && (coincide(point, outline.back()) || coincide(point, outline.front()));
            // In a circle of radius 100 the four arcs give 4 * 19 = 76 points, and 72 remain once
            // the four shared ends are dropped.
            if (!isDoubled) outline.push_back(point);
        }
        ++quarter;
    }
    return outline;
}

}  // namespace

Rect::Rect(Engine& engine, const Options& options)
    : Visual(engine, options.size, options.at, options.anchor, options.color, options.alpha),
      cornerRadius(options.cornerRadius),
      strokeWidth(options.strokeWidth),
      strokeColor(options.strokeColor) {}

void Rect::draw(Painter& painter) const {
    const Box box = localBounds();
    if (box.isEmpty() || painter.isOutsideClip(box)) return;
    // Limited to half the shorter side, so that the arcs never overlap; a larger value gives a
    // pill. The field itself keeps the value it was given.
    const double radius = std::clamp(cornerRadius, 0.0, std::min(box.width(), box.height()) / 2);
    if (radius == 0) painter.quad(box, color);
    if (radius == 0 && strokeWidth <= 0) return;

    const auto outline = roundedOutline(box, radius);
    if (radius > 0) painter.polygon(outline, color);
    if (strokeWidth > 0) painter.stroke(outline, strokeWidth, strokeColor);
}

// A circle is a square whose corner radius is half its side, so Rect draws it without further
// code.
Circle::Circle(Engine& engine, const Options& options)
    : Rect(engine, {.size = {2 * options.radius, 2 * options.radius},
                    .at = options.at,
                    .color = options.color,
                    .alpha = options.alpha,
                    .cornerRadius = options.radius,
                    .strokeWidth = options.strokeWidth,
                    .strokeColor = options.strokeColor}) {}

Rect& addHitArea(Group& parent, Size size, Vec2 at) {
    auto& area = parent.add<Rect>({.size = size, .at = at, .alpha = 0});
    area.isHitTestable = true;
    return area;
}

void keepOverTheWindow(Rect& rect) {
    Engine& engine = rect.engine();
    rect.setSize(engine.visibleArea().size());
    // The callback refers to the rectangle, so the connection is kept in the rectangle's own
    // scope.
    rect.scope() += engine.reshaped.connect([&rect, &engine] { rect.setSize(engine.visibleArea().size()); });
}

Rect& addDim(Group& parent, double alpha) {
    // Only the size follows the window later; the position can stay, because the design centre is
    // the same for every window shape.
    auto& dim = addHitArea(parent, parent.screen().size(), {CX, CY});
    keepOverTheWindow(dim);
    dim.color = colors::black;
    dim.alpha = alpha;
    dim.swallowTouches();
    return dim;
}

}  // namespace vemora
