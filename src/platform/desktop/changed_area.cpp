#include "platform/desktop/changed_area.h"

#include <array>
#include <cmath>
#include <limits>

namespace vemora {
namespace {

/// How far ahead a list is searched for the triangle that the other list goes on with.
constexpr std::size_t lookAhead = 64;
/// Joining two boxes that leave less than this many pixels unchanged between them is cheaper than a second pass.
constexpr double joinedForFree = 32 * 32;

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

double pixels(const Box& box) {
    return box.isEmpty() ? 0 : box.width() * box.height();
}

/// What joining two boxes adds to the pixels painted.
double costOfJoining(const Box& one, const Box& other) {
    return pixels(one.united(other)) - pixels(one) - pixels(other);
}

/// Gathers changed pixels into a few boxes.
class Areas {
public:
    void add(const Box& area) {
        if (area.isEmpty()) return;
        boxes_.push_back(area);
        // Joining the last box into one that it touches or nearly touches may let that one reach a third.
        while (boxes_.size() > 1) {
            const Box last = boxes_.back();
            const auto near = std::ranges::find_if(boxes_.begin(), boxes_.end() - 1, [&](const Box& box) {
                return costOfJoining(box, last) < joinedForFree;
            });
            if (near == boxes_.end() - 1) break;
            const Box joined = near->united(last);
            boxes_.erase(near);
            boxes_.back() = joined;
        }
        if (boxes_.size() > mostChangedAreas) joinCheapestPair();
    }

    /// In whole pixels, with one more all round: filtering and antialiasing reach a pixel beyond the corners.
    std::vector<Box> boxes() const {
        std::vector<Box> whole;
        for (const Box& box : boxes_) {
            whole.push_back({std::floor(box.left) - 1, std::floor(box.top) - 1, std::ceil(box.right) + 1,
                             std::ceil(box.bottom) + 1});
        }
        return whole;
    }

private:
    void joinCheapestPair() {
        std::size_t first = 0, second = 1;
        double cheapest = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
                if (const double cost = costOfJoining(boxes_[i], boxes_[j]); cost < cheapest) {
                    cheapest = cost;
                    first = i, second = j;
                }
            }
        }
        boxes_[first] = boxes_[first].united(boxes_[second]);
        boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(second));
    }

    std::vector<Box> boxes_;
};

}  // namespace

// The triangles that both lists keep, in the same order, paint every pixel that no other triangle covers in the same
// way. So any matching that keeps the order is sound; a better one only finds fewer pixels.
std::vector<Box> changedAreas(const DrawList& before, const DrawList& after) {
    const auto old = trianglesOf(before), now = trianglesOf(after);
    Areas changed;
    std::size_t i = 0, j = 0;
    while (i < old.size() && j < now.size()) {
        if (old[i] == now[j]) {
            ++i, ++j;
            continue;
        }
        // The nearest place where the lists meet again, past triangles that only one of them has.
        std::size_t added = 0, dropped = 0;
        for (std::size_t ahead = 1; ahead <= lookAhead && added + dropped == 0; ++ahead) {
            if (j + ahead < now.size() && old[i] == now[j + ahead])
                added = ahead;
            else if (i + ahead < old.size() && old[i + ahead] == now[j])
                dropped = ahead;
        }
        if (added + dropped == 0) added = dropped = 1;
        for (const std::size_t end = j + added; j < end; ++j) changed.add(now[j].area());
        for (const std::size_t end = i + dropped; i < end; ++i) changed.add(old[i].area());
    }
    for (; i < old.size(); ++i) changed.add(old[i].area());
    for (; j < now.size(); ++j) changed.add(now[j].area());
    return changed.boxes();
}

}  // namespace vemora
