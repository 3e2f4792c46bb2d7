#include "platform/desktop/triangle_clip.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vemora {
namespace {

/// A corner in floats throughout, so that cutting four edges rounds nothing on the way.
struct Corner {
    std::array<float, 8> values;  // x, y, u, v, red, green, blue, alpha.

    static Corner of(const Vertex& vertex) {
        const Rgba c = vertex.color;
        return {{vertex.x, vertex.y, vertex.u, vertex.v, float(c.red), float(c.green), float(c.blue), float(c.alpha)}};
    }
    Vertex vertex() const {
        const auto channel = [&](int i) {
            return static_cast<std::uint8_t>(std::clamp(std::lround(values[i]), 0L, 255L));
        };
        return {values[0], values[1], {channel(4), channel(5), channel(6), channel(7)}, values[2], values[3]};
    }
};

Corner between(const Corner& from, const Corner& to, float along) {
    Corner corner;
    for (std::size_t i = 0; i < corner.values.size(); ++i)
        corner.values[i] = from.values[i] + (to.values[i] - from.values[i]) * along;
    return corner;
}

/// A triangle cut by four lines keeps at most seven corners.
struct Polygon {
    std::array<Corner, 8> corners;
    int count = 0;
};

/// What lies on the kept side of a line across the axis (0 for x, 1 for y), at `bound`.
Polygon cut(const Polygon& polygon, int axis, double bound, bool keepsAbove) {
    Polygon kept;
    const auto inside = [&](const Corner& corner) {
        return static_cast<float>(keepsAbove ? corner.values[axis] - bound : bound - corner.values[axis]);
    };
    for (int i = 0; i < polygon.count; ++i) {
        const Corner &from = polygon.corners[i], &to = polygon.corners[(i + 1) % polygon.count];
        const float fromDepth = inside(from), toDepth = inside(to);
        if (fromDepth >= 0) kept.corners[kept.count++] = from;
        if ((fromDepth >= 0) != (toDepth >= 0))
            kept.corners[kept.count++] = between(from, to, fromDepth / (fromDepth - toDepth));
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
    for (int i = 0; i < polygon.count; ++i) vertices.push_back(polygon.corners[i].vertex());
    for (int i = 1; i + 1 < polygon.count; ++i) indices.insert(indices.end(), {first, first + i, first + i + 1});
}

}  // namespace

bool isLarge(const Vertex& a, const Vertex& b, const Vertex& c) {
    return std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x}) > tile ||
           std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y}) > tile;
}

bool isCopiedRectangle(const std::array<Vertex, 3>& first, const std::array<Vertex, 3>& second) {
    const auto isHalf = [&](const std::array<Vertex, 3>& t) {
        const int edgesAlongAxes = isAlongAnAxis(t[0], t[1]) + isAlongAnAxis(t[1], t[2]) + isAlongAnAxis(t[2], t[0]);
        return edgesAlongAxes >= 2 && t[0].color == first[0].color && t[1].color == first[0].color &&
               t[2].color == first[0].color;
    };
    return isHalf(first) && isHalf(second);
}

void cutIntoTiles(const Vertex& a, const Vertex& b, const Vertex& c, const Box& box, std::vector<Vertex>& vertices,
                  std::vector<int>& indices) {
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
