#include "platform/desktop/changed_area.h"

#include <array>
#include <cmath>
#include <vector>

namespace vemora {
namespace {

struct Triangle {
    std::array<Vertex, 3> corners;
    const Texture* texture;
    Box clip;

    bool operator==(const Triangle&) const = default;

    Box area() const {
        Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (const Vertex& corner : corners) box = box.united({corner.x, corner.y, corner.x, corner.y});
        return box.intersection(clip);
    }
};

/// Triangles out of range are skipped, as the renderer would.
std::vector<Triangle> trianglesOf(const DrawList& list) {
    std::vector<Triangle> triangles;
    for (const auto& batch : list.batches) {
        for (int index = batch.firstIndex; index + 2 < batch.firstIndex + batch.indexCount; index += 3) {
            Triangle triangle{.corners = {}, .texture = batch.texture.get(), .clip = batch.clip};
            bool isInside = true;
            for (int corner = 0; corner < 3; ++corner) {
                const int vertex = batch.firstVertex + list.indices.at(index + corner);
                isInside &= vertex >= batch.firstVertex && vertex < batch.firstVertex + batch.vertexCount;
                if (isInside) triangle.corners[corner] = list.vertices.at(vertex);
            }
            if (isInside) triangles.push_back(triangle);
        }
    }
    return triangles;
}

}  // namespace

// A pixel that no changed triangle covers, before or after, is painted by the same triangles in the same order.
Box changedArea(const DrawList& before, const DrawList& after) {
    const auto old = trianglesOf(before), now = trianglesOf(after);
    std::size_t first = 0;
    while (first < old.size() && first < now.size() && old[first] == now[first]) ++first;
    std::size_t oldEnd = old.size(), nowEnd = now.size();
    while (oldEnd > first && nowEnd > first && old[oldEnd - 1] == now[nowEnd - 1]) --oldEnd, --nowEnd;

    Box changed{};
    bool isAny = false;
    const auto add = [&](const std::vector<Triangle>& triangles, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
            const Box area = triangles[i].area();
            if (area.isEmpty()) continue;
            changed = isAny ? changed.united(area) : area;
            isAny = true;
        }
    };
    add(old, oldEnd);
    add(now, nowEnd);
    if (!isAny) return {};
    // Filtering and antialiasing reach a pixel beyond the corners.
    return {std::floor(changed.left) - 1, std::floor(changed.top) - 1, std::ceil(changed.right) + 1,
            std::ceil(changed.bottom) + 1};
}

}  // namespace vemora
