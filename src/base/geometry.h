/*
 * Provides plane geometry as small value types in doubles: points, sizes, and boxes with the
 * operations that make, combine and measure them. A Box stores its four edges and derives width,
 * height and centre from them. Nothing puts the edges in order, so intersecting boxes that lie
 * apart gives crossed edges, not an error. isEmpty recognises that state.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace vemora {

// Lengths are doubles, and pairs take any number, so that `{60 * column, top + 0.5}` needs neither suffixes nor casts.
template <typename T>
concept Number = std::is_arithmetic_v<T>;

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    // Each argument has its own type, so an int and a double can be mixed. The casts are explicit
    // because braces reject an int variable as a narrowing conversion to double.
    constexpr Vec2(Number auto x, Number auto y) : x(static_cast<double>(x)), y(static_cast<double>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Vec2&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<double>(width)), height(static_cast<double>(height)) {}

    bool operator==(const Size&) const = default;
};

/// An axis-aligned rectangle; y grows downwards.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Box at(Vec2 topLeft, Size size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
    }
    // A size of 4 by 6 around (10, 10) gives left 8, top 7, right 12 and bottom 13.
    static constexpr Box around(Vec2 centre, Size size) {
        return at({centre.x - size.width / 2, centre.y - size.height / 2}, size);
    }

    // Negative when the edges are crossed, as is height.
    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // True for a zero width or height and for crossed edges. The negated form also makes a box
    // with a NaN edge count as empty.
    constexpr bool isEmpty() const { return !(right > left && bottom > top); }
    // All four edges belong to the box, so a point on an edge shared by two boxes lies in both.
    constexpr bool contains(Vec2 point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    // Spans of 0 to 10 and 20 to 30 give left 20 and right 10, so check isEmpty before using the
    // result as an area.
    constexpr Box intersection(const Box& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    // The smallest box around both, with any gap between them. An empty box is not skipped: a
    // default one stretches the result to the origin.
    constexpr Box united(const Box& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    bool operator==(const Box&) const = default;
};

/// How far apart the nearest points of two boxes are: 0 where they touch or overlap.
inline double distance(const Box& one, const Box& other) {
    // The 0.0 stands in where the spans overlap. Gaps of 3 across and 4 down give a distance of 5.
    const double across = std::max({0.0, other.left - one.right, one.left - other.right});
    const double down = std::max({0.0, other.top - one.bottom, one.top - other.bottom});
    return std::hypot(across, down);
}

}  // namespace vemora
