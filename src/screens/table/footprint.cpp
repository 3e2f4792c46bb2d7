/*
 * Measures where nodes show on the stage and searches for free spots between them. The measuring
 * functions walk the node tree down to its leaves and read each leaf's stage box; two of them stop
 * at a hidden or fully transparent node, while the third counts such nodes too. The boxes they
 * return can serve as the `taken` list of the grid search.
 */
#include "screens/table/footprint.h"

#include <algorithm>
#include <cmath>

#include "engine/group.h"
#include "engine/text.h"

namespace vemora::table {

std::optional<Box> footprintOf(Node& node) {
    if (!node.isVisible || node.alpha == 0) return std::nullopt;
    Group* group = node.asGroup();
    if (!group) return node.stageBounds().isEmpty() ? std::nullopt : std::optional(node.stageBounds());
    // Stays empty until a child shows something, so an empty group yields nothing rather than a
    // box at the origin.
    std::optional<Box> all;
    for (Node* child : group->children()) {
        if (const std::optional<Box> box = footprintOf(*child)) all = all ? all->united(*box) : *box;
    }
    return all;
}

namespace {

std::vector<Box> collect(Node& node, const Box& area, bool textsOnly) {
    std::vector<Box> pieces;
    // A hidden group cuts off its whole subtree here, whatever its children's own flags say.
    if (!node.isVisible || node.alpha == 0) return pieces;
    if (Group* group = node.asGroup()) {
        for (Node* child : group->children()) {
            const std::vector<Box> inside = collect(*child, area, textsOnly);
            pieces.insert(pieces.end(), inside.begin(), inside.end());
        }
    } else if (const Box box = node.stageBounds();
               !box.intersection(area).isEmpty() && (!textsOnly || dynamic_cast<Text*>(&node))) {
        pieces.push_back(box);
    }
    return pieces;
}

void gatherPlaces(Node& node, std::vector<Box>& places) {
    if (Group* group = node.asGroup()) {
        for (Node* child : group->children()) gatherPlaces(*child, places);
    } else if (const Box box = node.stageBounds(); !box.isEmpty()) {
        places.push_back(box);
    }
}

}  // namespace

std::vector<Box> placesOf(Node& node) {
    std::vector<Box> places;
    gatherPlaces(node, places);
    return places;
}

std::vector<Box> piecesWithin(Node& node, const Box& area) {
    return collect(node, area, false);
}

std::vector<Box> textsWithin(Node& node, const Box& area) {
    return collect(node, area, true);
}

std::optional<Vec2> nearestClearPlace(const Box& area, Size size, Vec2 wanted, const std::vector<Box>& taken,
                                      double step, const Fits& fits) {
    const auto distance = [wanted](Vec2 at) { return std::hypot(at.x - wanted.x, at.y - wanted.y); };
    std::optional<Vec2> best;
    // Centres start half a size inside the area, so the box never sticks out: in an area from 0 to
    // 100, a width of 40 and a step of 20 try x = 20, 40, 60 and 80. An area smaller than the box
    // tries none. `step` must be above 0, or the loop would not advance.
    for (double y = area.top + size.height / 2; y + size.height / 2 <= area.bottom; y += step) {
        for (double x = area.left + size.width / 2; x + size.width / 2 <= area.right; x += step) {
            const Vec2 at{x, y};
            // The cheap distance test comes before the overlap tests. On a tie the earlier place
            // stays, the upper one first, then the one further left.
            if (best && distance(at) >= distance(*best)) continue;
            const Box box = Box::around(at, size);
            const bool isClear =
                std::ranges::all_of(taken, [&box](const Box& piece) { return piece.intersection(box).isEmpty(); });
            if (isClear && (!fits || fits(box))) best = at;
        }
    }
    return best;
}

}  // namespace vemora::table
