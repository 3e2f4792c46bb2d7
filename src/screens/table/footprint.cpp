#include "screens/table/footprint.h"

#include "engine/group.h"

namespace vemora::table {

std::optional<Box> footprintOf(Node& node) {
    if (!node.isVisible || node.alpha == 0) return std::nullopt;
    Group* group = node.asGroup();
    if (!group) return node.stageBounds().isEmpty() ? std::nullopt : std::optional(node.stageBounds());
    std::optional<Box> all;
    for (Node* child : group->children()) {
        if (const std::optional<Box> box = footprintOf(*child)) all = all ? all->united(*box) : *box;
    }
    return all;
}

std::vector<Box> piecesWithin(Node& node, const Box& area) {
    std::vector<Box> pieces;
    if (!node.isVisible || node.alpha == 0) return pieces;
    if (Group* group = node.asGroup()) {
        for (Node* child : group->children()) {
            const std::vector<Box> inside = piecesWithin(*child, area);
            pieces.insert(pieces.end(), inside.begin(), inside.end());
        }
    } else if (const Box box = node.stageBounds(); !box.intersection(area).isEmpty()) {
        pieces.push_back(box);
    }
    return pieces;
}

}  // namespace vemora::table
