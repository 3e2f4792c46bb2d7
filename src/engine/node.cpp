/*
 * Holds what all nodes share: placing by chained transforms, the way from live to frozen or
 * removed, touch focus, and the ownership of tweens and timers. Whatever a node starts is kept in
 * one of its two scopes, and `enter` closes both when the node stops being live, then does the
 * same to everything below it.
 */
#include "engine/node.h"

#include "engine/engine.h"
#include "engine/group.h"
#include "engine/input.h"
#include "engine/transform.h"
#include "engine/tweens.h"

namespace vemora {

Node::Node(Engine& engine) : engine_(engine) {}

Node::~Node() = default;

const ScreenArea& Node::screen() const {
    return engine_.screen();
}

void Node::setPosition(Vec2 position) {
    x = position.x;
    y = position.y;
}

Box Node::bounds() const {
    return transform().apply(localBounds());
}
Box Node::stageBounds() const {
    return stageTransform().apply(localBounds());
}

// Moving x shifts the bounds by as much, so this holds for turned and scaled nodes too: with x at
// 50 and the left edge at 30, asking for 0 gives x 20.
void Node::setLeft(double left) {
    x += left - bounds().left;
}
void Node::setRight(double right) {
    x += right - bounds().right;
}
void Node::setTop(double top) {
    y += top - bounds().top;
}
void Node::setBottom(double bottom) {
    y += bottom - bounds().bottom;
}

Transform Node::transform() const {
    return Transform::of({x, y}, rotation, {xScale, yScale});
}
Transform Node::stageTransform() const {
    return parent_ ? parent_->stageTransform() * transform() : transform();
}
Vec2 Node::localToStage(Vec2 point) const {
    return stageTransform().apply(point);
}
Vec2 Node::stageToLocal(Vec2 point) const {
    return stageTransform().inverse().apply(point);
}

bool Node::isInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

bool Node::isShown() const {
    // The climb has to end at the stage itself, so a tree that is not attached is never shown.
    return isVisible && alpha > 0 && (parent_ ? parent_->isShown() : this == &engine_.stage());
}

void Node::toFront() {
    if (parent_) parent_->insert(*this);
}

void Node::toBack() {
    if (parent_) parent_->insert(*this, 0);
}

void Node::remove() {
    // Also true of a node whose ancestor was removed; it then stays with its parent.
    if (isRemoved()) return;
    enter(State::removed);
    // The engine takes over ownership, so the node outlives a callback of its own that called
    // this.
    if (parent_) engine_.bury(parent_->release(*this));
}

void Node::freeze() {
    enter(State::frozen);
}

void Node::enter(State state) {
    // Relies on the order of the enumerators: a state only moves forward, so a frozen node can be
    // removed but a removed one cannot be frozen.
    if (state <= state_) return;
    state_ = state;
    scope_.close();
    tweens_.close();
    // Only on removal, as a frozen node remains on the display.
    if (state == State::removed) expire();
    if (Group* group = asGroup()) {
        for (const auto& child : group->children_) child->enter(state);
    }
}

void Node::onTap(std::function<void()> action) {
    onTouch = [this, action = std::move(action)](const Touch& touch) {
        if (touch.phase == TouchPhase::began) takeFocus(touch);
        // With the focus, the release arrives here even from outside the node, hence the test of
        // the position. The focus test refuses a touch that began elsewhere and merely ended here.
        if (touch.phase == TouchPhase::ended && hasFocus(touch) && stageBounds().contains(touch.position)) action();
        return true;
    };
}

void Node::swallowTouches() {
    onTouch = [](const Touch&) { return true; };
}

void Node::takeFocus(const Touch& touch) {
    engine_.input().setTouchFocus(touch.id, *this);
}
bool Node::hasFocus(const Touch& touch) const {
    return engine_.input().touchFocus(touch.id) == this;
}

Handle Node::tweenTo(Tween tween) {
    return tweens_.keep(engine_.tweens().start(*this, std::move(tween), Tweens::Direction::to));
}

Handle Node::tweenFrom(Tween tween) {
    // The jump to the starting values must not happen on a node that no longer moves, or it would
    // stay there.
    if (!isLive()) return {};
    return tweens_.keep(engine_.tweens().start(*this, std::move(tween), Tweens::Direction::from));
}

Handle Node::tweenAndRemove(Tween tween) {
    // The capture takes the old `onComplete` out before the new one replaces it.
    tween.onComplete = [this, then = std::move(tween.onComplete)] {
        remove();
        if (then) then();
    };
    return tweenTo(std::move(tween));
}

void Node::cancelTweens() {
    // Timers and listeners live in `scope_` and go on.
    tweens_.clear();
}

Handle Node::after(double delay, std::function<void()> callback) {
    return scope_.keep(engine_.timers().after(delay, std::move(callback)));
}

Handle Node::every(double delay, std::function<void(Timer&)> callback, int times) {
    return scope_.keep(engine_.timers().every(delay, std::move(callback), times));
}

Handle Node::everyFrame(std::function<void(double)> callback) {
    return scope_.keep(engine_.enterFrame.connect(std::move(callback)));
}

}  // namespace vemora
