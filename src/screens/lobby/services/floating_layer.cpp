#include "screens/lobby/services/floating_layer.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "engine/engine.h"
#include "engine/group.h"
#include "engine/shape.h"

namespace vemora::lobby {
namespace {

/// A dim that the player sees: black over the whole screen, catching touches, at this opacity or more.
constexpr double dimmingOpacity = 0.3;

bool isDim(const Node& node, const Box& screen) {
    if (!node.isHitTestable || !dynamic_cast<const Rect*>(&node)) return false;
    const Box box = node.stageBounds();
    return box.left <= screen.left + 1 && box.top <= screen.top + 1 && box.right >= screen.right - 1 &&
           box.bottom >= screen.bottom - 1;
}

/// The first dim in drawing order at or below `node`, outside `widget`: the dim of the lowest dialog that is up.
Node* lowestDim(Node& node, double alpha, const Box& screen, const Node& widget) {
    alpha *= node.alpha;
    if (&node == &widget || !node.isVisible || alpha <= 0 || !node.isLive()) return nullptr;
    if (alpha >= dimmingOpacity && isDim(node, screen)) return &node;
    Group* group = node.asGroup();
    for (std::size_t index = 0; group && index < group->numChildren(); ++index) {
        if (Node* dim = lowestDim(group->child(index), alpha, screen, widget)) return dim;
    }
    return nullptr;
}

/// Whether the group draws in the stage's own coordinates, where a widget's place means what it says.
bool isPlain(const Group& group) {
    constexpr Vec2 probe{100, 100};
    const auto isKept = [&](Vec2 point) {
        const Vec2 moved = group.localToStage(point) - point;
        return std::abs(moved.x) + std::abs(moved.y) < 1e-6;
    };
    return isKept({}) && isKept(probe);
}

std::size_t indexOf(const Node& node) {
    const Group& parent = *node.parent();
    std::size_t index = 0;
    while (&parent.child(index) != &node) ++index;
    return index;
}

}  // namespace

bool FloatingLayer::keep(Node& widget, Reach reach) {
    std::erase_if(widgets_, [](const Kept& kept) { return !kept.widget; });
    auto kept = std::ranges::find_if(widgets_, [&](const Kept& each) { return each.widget.get() == &widget; });
    if (kept == widgets_.end()) kept = widgets_.insert(kept, {widget});

    Group& stage = app_.engine.stage();
    Node* dim = lowestDim(stage, 1, app_.engine.screen().box(), widget);
    if (!dim) {
        if (kept->isBeneath || widget.parent() != &stage) stage.insert(widget);
        kept->isBeneath = false;
        return false;
    }
    // Beneath the dialog that holds the dim, in the first layer that does not move or scale it, or on the stage.
    Node* dialog = dim;
    while (reach == Reach::dialogsLayer ? !isPlain(*dialog->parent()) : dialog->parent() != &stage) {
        dialog = dialog->parent();
    }
    kept->isBeneath = true;
    Group& layer = *dialog->parent();
    if (widget.parent() == &layer && liesJustBeneath(widget, *dialog)) return true;
    stage.insert(widget);
    layer.insert(widget, indexOf(*dialog));
    return true;
}

bool FloatingLayer::liesJustBeneath(const Node& widget, const Node& dialog) const {
    const Group& layer = *dialog.parent();
    const std::size_t top = indexOf(dialog);
    for (std::size_t index = indexOf(widget) + 1; index <= top; ++index) {
        if (index == top) return true;
        const Node* between = &layer.child(index);
        if (std::ranges::none_of(widgets_, [&](const Kept& kept) { return kept.widget.get() == between; }))
            return false;
    }
    return false;
}

}  // namespace vemora::lobby
