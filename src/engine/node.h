#pragma once

#include <functional>

#include "base/geometry.h"
#include "base/scope.h"
#include "base/weak.h"
#include "engine/screen_area.h"
#include "engine/timers.h"
#include "engine/touch.h"
#include "engine/tween.h"

namespace vemora {

class Engine;
class Group;
class Painter;
struct Transform;

/// Anything on the display. Its parent owns it; everybody else holds a Weak. Whatever it starts (tweens, timers, all
/// in its scope) ends when it is removed, so a callback may safely use the node that it was started on.
class Node : public Trackable {
public:
    explicit Node(Engine& engine);
    virtual ~Node();

    // Set these freely: the next frame shows them.
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;  ///< Degrees, clockwise.
    double alpha = 1;
    bool isVisible = true;
    bool isHitTestable = false;  ///< Takes touches even while hidden or at alpha 0.

    Vec2 position() const { return {x, y}; }
    void setPosition(Vec2 position);
    void setScale(double scale) { xScale = yScale = scale; }

    // Geometry. A group measures all of its children, hidden ones too.

    /// Before this node's own position, scale and rotation.
    virtual Box localBounds() const = 0;
    Box bounds() const;  ///< In the parent's coordinates.
    Box stageBounds() const;
    double width() const { return localBounds().width(); }  ///< Unscaled; bounds() has the scaled size.
    double height() const { return localBounds().height(); }
    /// Does nothing where the size follows from the content (groups, texts).
    virtual void setSize(Size) {}

    /// These move the node so that an edge of bounds() lies there.
    void setLeft(double left);
    void setRight(double right);
    void setTop(double top);
    void setBottom(double bottom);

    Transform transform() const;  ///< From this node to its parent.
    Transform stageTransform() const;
    Vec2 localToStage(Vec2 point) const;
    Vec2 stageToLocal(Vec2 point) const;

    // The tree.

    Group* parent() const { return parent_; }
    virtual Group* asGroup() { return nullptr; }
    bool isInside(const Node& ancestor) const;  ///< Also true of the node itself.
    /// On the stage, with neither itself nor an ancestor hidden or at alpha 0.
    bool isShown() const;
    void toFront();
    void toBack();

    /// Takes the node and all below it off the display at once; the memory goes after the frame. Safe from inside
    /// the node's own callbacks, and harmless when repeated.
    void remove();
    bool isRemoved() const { return state_ == State::removed; }
    /// Leaves the node and all below it as a still picture: no more touches, tweens, timers or listeners.
    void freeze();
    bool isLive() const { return state_ == State::live; }

    // Touch. A touch goes to the topmost node under it, then to that node's ancestors, then to the next node
    // below, until a handler returns true.

    std::function<bool(const Touch&)> onTouch;
    /// Takes every touch, and runs `action` when one that began on the node is released on it.
    void onTap(std::function<void()> action);
    void swallowTouches();
    /// The rest of this touch comes to this node alone, wherever it happens.
    void takeFocus(const Touch& touch);
    bool hasFocus(const Touch& touch) const;

    // Time, in milliseconds. The node owns what these start; the handle is only for ending it early.

    Handle tweenTo(Tween tween);
    /// Jumps to the given values at once and moves back to the present ones.
    Handle tweenFrom(Tween tween);
    void cancelTweens();  ///< Of this node alone.
    /// Tweens, then removes the node, then runs the tween's `onComplete`.
    Handle tweenAndRemove(Tween tween);

    Handle after(double delay, std::function<void()> callback);
    Handle every(double delay, std::function<void(Timer&)> callback, int times = Timers::forever);
    /// The callback gets the engine's time.
    Handle everyFrame(std::function<void(double now)> callback);

    /// For listeners and HTTP calls. Unlike a Subscription member, it ends at the very moment of removal.
    Scope& scope() { return scope_; }
    Engine& engine() const { return engine_; }
    const ScreenArea& screen() const;

    // What the engine asks of a kind of node.

    virtual void draw(Painter& painter) const = 0;
    /// Asked of the ancestors of a touched node while the touch moves. True takes the focus over, and the node
    /// below gets the touch as cancelled: this is how a list scrolls when the finger came down on a button.
    virtual bool interceptsTouch(const Touch&) { return false; }
    /// True when the wheel's turn was used; otherwise the parent is asked.
    virtual bool handleWheel(Vec2 /*notches*/) { return false; }
    // These three come while the node has the keyboard (Input::setKeyboardFocus).
    virtual void keyboardFocusChanged(bool /*hasFocus*/) {}
    virtual bool handleKey(const KeyEvent&) { return false; }
    virtual void handleText(const TextEvent&) {}

private:
    friend class Group;
    enum class State { live, frozen, removed };

    void enter(State state);

    Engine& engine_;
    Group* parent_ = nullptr;
    State state_ = State::live;
    Scope scope_;
    Scope tweens_;
};

/// Removes the node if it is still there.
template <typename T>
void remove(Weak<T>& node) {
    if (node) node->remove();
}

}  // namespace vemora
