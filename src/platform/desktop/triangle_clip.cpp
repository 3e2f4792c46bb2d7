#include "platform/desktop/triangle_clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace vemora {
namespace {

/// A corner in doubles throughout, so that cutting four edges rounds little on the way, even far beyond the window.
struct Corner {
    std::array<double, 8> values;  // x, y, u, v, red, green, blue, alpha.

    static Corner of(const Vertex& vertex) {
        const Rgba c = vertex.color;
        return {
            {vertex.x, vertex.y, vertex.u, vertex.v, double(c.red), double(c.green), double(c.blue), double(c.alpha)}};
    }
    Vertex vertex() const {
        const auto channel = [&](int i) {
            return static_cast<std::uint8_t>(std::clamp(std::lround(values[i]), 0L, 255L));
        };
        const auto number = [&](int i) { return static_cast<float>(values[i]); };
        return {number(0), number(1), {channel(4), channel(5), channel(6), channel(7)}, number(2), number(3)};
    }
};

Corner between(const Corner& from, const Corner& to, double along) {
    Corner corner;
    for (std::size_t i = 0; i < corner.values.size(); ++i)
        corner.values[i] = from.values[i] + (to.values[i] - from.values[i]) * along;
    return corner;
}

bool isFinite(const Vertex& vertex) {
    return std::isfinite(vertex.x) && std::isfinite(vertex.y) && std::isfinite(vertex.u) && std::isfinite(vertex.v);
}

/// A triangle cut by four lines keeps at most seven corners; a corner that rounding would add beyond is dropped.
struct Polygon {
    std::array<Corner, 8> corners;
    int count = 0;

    void add(const Corner& corner) {
        if (count < static_cast<int>(corners.size())) corners[count++] = corner;
    }
};

/// What lies on the kept side of a line across the axis (0 for x, 1 for y), at `bound`. A corner made on the line
/// lies exactly on it, so that the cuts after it keep it.
Polygon cut(const Polygon& polygon, int axis, double bound, bool keepsAbove) {
    Polygon kept;
    const auto inside = [&](const Corner& corner) {
        return keepsAbove ? corner.values[axis] - bound : bound - corner.values[axis];
    };
    for (int i = 0; i < polygon.count; ++i) {
        const Corner &from = polygon.corners[i], &to = polygon.corners[(i + 1) % polygon.count];
        const double fromDepth = inside(from), toDepth = inside(to);
        if (fromDepth >= 0) kept.add(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            Corner crossing = between(from, to, std::clamp(fromDepth / (fromDepth - toDepth), 0.0, 1.0));
            crossing.values[axis] = bound;
            kept.add(crossing);
        }
    }
    return kept;
}

/// Of a side that SDL's software renderer fills soundly with a texture of a few thousand texels.
constexpr double tile = 256;

/// Whether the edge runs along an axis of the window and the same axis of the texture.
bool isAlongAnAxis(const Vertex& from, const Vertex& to) {
    return (from.x == to.x && from.u == to.u) || (from.y == to.y && from.v == to.v);
}

/// Appends the part of the triangle within the box, as a fan.
void clip(const Polygon& triangle, const Box& box, std::vector<Vertex>& vertices, std::vector<int>& indices) {
    Polygon polygon = cut(triangle, 0, box.left, true);
    polygon = cut(polygon, 0, box.right, false);
    polygon = cut(polygon, 1, box.top, true);
    polygon = cut(polygon, 1, box.bottom, false);
    const int first = static_cast<int>(vertices.size());
    for (int i = 0; i < polygon.count; ++i) {
        Vertex corner = polygon.corners[i].vertex();
        // Where a corner far away rounds past the box, by a little.
        corner.x = std::clamp(corner.x, static_cast<float>(box.left), static_cast<float>(box.right));
        corner.y = std::clamp(corner.y, static_cast<float>(box.top), static_cast<float>(box.bottom));
        vertices.push_back(corner);
    }
    for (int i = 1; i + 1 < polygon.count; ++i) indices.insert(indices.end(), {first, first + i, first + i + 1});
}

}  // namespace

bool isLarge(const Vertex& a, const Vertex& b, const Vertex& c) {
    if (!isFinite(a) || !isFinite(b) || !isFinite(c)) return true;
    return std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x}) > tile ||
           std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y}) > tile;
}

bool isCopiedRectangle(const std::array<Vertex, 3>& first, const std::array<Vertex, 3>& second) {
    const auto isHalf = [&](const std::array<Vertex, 3>& t) {
        const int edgesAlongAxes = isAlongAnAxis(t[0], t[1]) + isAlongAnAxis(t[1], t[2]) + isAlongAnAxis(t[2], t[0]);
        return edgesAlongAxes >= 2 && t[0].color == first[0].color && t[1].color == first[0].color &&
               t[2].color == first[0].color;
    };
    if (!isHalf(first) || !isHalf(second)) return false;
    // The halves of one rectangle share its diagonal, and their right angles lie at its other two corners.
    const auto isIn = [](const Vertex& corner, const std::array<Vertex, 3>& t) {
        return std::ranges::find(t, corner) != t.end();
    };
    std::vector<Vertex> diagonal, others;
    for (const Vertex& corner : first) (isIn(corner, second) ? diagonal : others).push_back(corner);
    for (const Vertex& corner : second)
        if (!isIn(corner, first)) others.push_back(corner);
    return diagonal.size() == 2 && others.size() == 2 && diagonal[0].x != diagonal[1].x &&
           diagonal[0].y != diagonal[1].y && (others[0].x != others[1].x || others[0].y != others[1].y);
}

void cutIntoTiles(const Vertex& a, const Vertex& b, const Vertex& c, const Box& box, std::vector<Vertex>& vertices,
                  std::vector<int>& indices) {
    // A corner that is no number, or infinitely far, leaves nothing that can be drawn.
    if (!isFinite(a) || !isFinite(b) || !isFinite(c)) return;
    const Polygon triangle{{Corner::of(a), Corner::of(b), Corner::of(c)}, 3};
    const Box bounds =
        Box{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})}
            .intersection(box);
    if (bounds.isEmpty()) return;
    // Tiles from half a pixel past the box's corner: SDL takes a pixel at its corner, and one on the edge of two
    // tiles may be filled by both or neither.
    const double firstTop = box.top + 0.5 + std::floor((bounds.top - box.top - 0.5) / tile) * tile;
    const double firstLeft = box.left + 0.5 + std::floor((bounds.left - box.left - 0.5) / tile) * tile;
    for (double top = firstTop; top < bounds.bottom; top += tile) {
        for (double left = firstLeft; left < bounds.right; left += tile) {
            clip(triangle, Box{left, top, left + tile, top + tile}.intersection(box), vertices, indices);
        }
    }
}

}  // namespace vemora
