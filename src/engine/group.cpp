/*
 * Keeps an ordered list of owned nodes, and draws, measures and moves them. adopt and release hand
 * over ownership and keep each node's parent pointer in step with the list holding it, while
 * removed nodes go to the engine's bury.
 */
#include "engine/group.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/painter.h"

namespace vemora {

Group::Group(Engine& engine, Vec2 position) : Node(engine) {
    setPosition(position);
}

Node& Group::adopt(std::unique_ptr<Node> child) {
    Node& node = *child;
    if (node.isRemoved()) {
        // A node already removed never joins the list; burying it keeps the returned reference
        // valid for the rest of the frame.
        engine().bury(std::move(child));
        return node;
    }
    node.parent_ = this;
    node.enter(state_);
    children_.push_back(std::move(child));
    return node;
}

void Group::insert(Node& node, std::optional<std::size_t> index) {
    if (node.isRemoved() || !node.parent_ || isInside(node)) return;
    adopt(node.parent_->release(node));
    // adopt put the node last, so a rotation brings it down: index 1 turns a, b, c, n into a, n,
    // b, c. The index counts without the node itself.
    if (index && *index < children_.size()) {
        std::rotate(children_.begin() + static_cast<std::ptrdiff_t>(*index), children_.end() - 1, children_.end());
    }
}

std::unique_ptr<Node> Group::release(Node& child) {
    const auto found =
        std::find_if(children_.rbegin(), children_.rend(), [&](const auto& held) { return held.get() == &child; });
    // The child must be in this group, as the search result is used unchecked.
    auto released = std::move(*found);
    children_.erase(std::next(found).base());
    child.parent_ = nullptr;
    return released;
}

void Group::clear() {
    // The list is emptied first, so the loop walks a separate one that changes to this group
    // cannot disturb.
    for (auto& child : std::exchange(children_, {})) {
        child->enter(State::removed);
        child->parent_ = nullptr;
        engine().bury(std::move(child));
    }
}

std::vector<Node*> Group::children() const {
    std::vector<Node*> nodes;
    nodes.reserve(children_.size());
    for (const auto& child : children_) nodes.push_back(child.get());
    return nodes;
}

void Group::cancelAllTweens() {
    cancelTweens();
    for (const auto& child : children_) {
        if (Group* group = child->asGroup()) {
            group->cancelAllTweens();
        } else {
            child->cancelTweens();
        }
    }
}

Box Group::localBounds() const {
    if (clip) return *clip;
    std::optional<Box> all;
    for (const auto& child : children_) {
        const Box box = child->bounds();
        // Empty boxes are skipped, or they would stretch the union to their position.
        if (box.size() != Size()) all = all ? all->united(box) : box;
    }
    return all.value_or(Box{});
}

void Group::draw(Painter& painter) const {
    if (clip && !painter.clip(*clip)) return;
    for (const auto& child : children_) painter.child(*child);
}

}  // namespace vemora
