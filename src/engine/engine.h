#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/signal.h"
#include "engine/screen_area.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace vemora {

class Group;
class Input;
class Node;
class Pictures;
class Scenes;
class Timers;
class Tweens;
struct DrawList;
struct Transform;

/// The display tree with its time and input. Whoever owns it feeds it events, steps it and lets it render.
class Engine {
public:
    /// Time moves in steps of this many milliseconds, whatever the display's rate.
    static constexpr double frameTime = 1000.0 / 60;

    explicit Engine(const Platform& platform);
    ~Engine();

    /// Once a step, before timers and tweens, with the engine's time.
    Signal<double> enterFrame;
    Signal<SystemEvent> systemEvent;
    /// The window took another shape, or the scene on show was laid out for it: visibleArea() has changed.
    Signal<> reshaped;
    /// A quarter of a second after the window last took another shape, while the scene on show was laid out for an
    /// earlier one: a scene that can lay itself out again in place does so here, after layOutAnew().
    Signal<> settled;

    /// The root. What is added to it lies above all scenes and overlays.
    Group& stage();
    /// Beneath all scenes.
    Group& backdrop();

    Scenes& scenes();
    Timers& timers();
    Tweens& tweens();
    Input& input();
    Pictures& pictures();
    const Platform& platform() const { return platform_; }
    /// Where what is laid out now goes: the design area with the margins of the window's present shape.
    const ScreenArea& screen() const { return screen_; }
    /// The window in design units. A scene laid out for a window of another shape is drawn whole within it, with the
    /// design area letter-boxed; once the scene on show was laid out at the present shape, this is screen()'s box.
    Box visibleArea() const;
    /// What is laid out from now on is laid out for the window's present shape, and the window shows it as at a start.
    void layOutAnew();
    /// Whether the scene on show was laid out for a window of another shape.
    bool isLaidOutForAnotherShape() const { return laidOut_ != screen_; }
    /// Milliseconds since the start.
    double now() const { return now_; }

    void handle(const Event& event);
    /// One frame: HTTP answers, the per-frame event, timers, tweens; then removed nodes are freed.
    void step();
    /// Draws, unless the picture is the same as the last one. True when it drew.
    bool render();
    /// What render() would draw now.
    const DrawList& paint();

    /// From design units to the window as it is now.
    Transform toPixels() const;

    void requestExit() { isExiting_ = true; }
    bool isExiting() const { return isExiting_; }

    /// Removes every node. The owner of what nodes refer to calls it before that goes.
    void shutDown();
    /// Keeps a removed node's memory until the frame is over.
    void bury(std::unique_ptr<Node> node);

private:
    struct Parts;

    void freeRemoved();
    void followWindow();
    void settle();

    Platform platform_;
    ScreenArea screen_;
    ScreenArea laidOut_;                ///< What the scene on show was laid out for, which the window shows whole.
    std::optional<double> reshapedAt_;  ///< While the window's last change of shape has not settled.
    std::int64_t frames_ = 0;
    double now_ = 0;
    bool isExiting_ = false;
    bool mustRedraw_ = true;
    std::unique_ptr<Parts> parts_;
};

}  // namespace vemora
