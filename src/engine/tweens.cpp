/*
 * Animates node properties over time. start() stores a tween in running_ and returns the
 * subscription to it, and advance() compares now_ with each start time, runs begin() once when the
 * delay is over and then writes interpolated values to the node. The `active` flag is what
 * cancelling and finishing have in common: they only clear it, and the entry leaves the list at
 * the end of advance().
 */
#include "engine/tweens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/node.h"

namespace vemora {
namespace {

/// Frame times are not whole milliseconds; this keeps rounding from costing a frame.
constexpr double timeSlack = 1e-6;

struct Property {
    std::optional<double> Tween::*goal;
    double (*get)(const Node&);
    void (*set)(Node&, double);
};

template <double Node::*field>
constexpr Property plain(std::optional<double> Tween::*goal) {
    return {goal, [](const Node& node) { return node.*field; }, [](Node& node, double value) { node.*field = value; }};
}

// `scale` has no entry because start() turns it into xScale and yScale. The order here also fixes
// which slot of Running::from belongs to which property.
constexpr std::array properties{
    plain<&Node::x>(&Tween::x),
    plain<&Node::y>(&Tween::y),
    plain<&Node::xScale>(&Tween::xScale),
    plain<&Node::yScale>(&Tween::yScale),
    plain<&Node::rotation>(&Tween::rotation),
    plain<&Node::alpha>(&Tween::alpha),
    Property{&Tween::width, [](const Node& node) { return node.width(); },
             [](Node& node, double value) {
                 // Reads the other side afresh at each step, so tweens of width and height can run
                 // together.
                 node.setSize({value, node.height()});
             }},
    Property{&Tween::height, [](const Node& node) { return node.height(); },
             [](Node& node, double value) {
                 node.setSize({node.width(), value});
             }},
};

}  // namespace

/// Active only while its target lives, because the target holds the subscription.
struct Tweens::Running : Registration {
    Node* target = nullptr;
    Tween tween;
    double startTime = 0;
    bool hasStarted = false;
    std::array<double, properties.size()> from{};

    /// Puts the target on the tween's values and makes the target's own values the goal.
    void reverse() {
        // With the node at x = 100 and a goal of 0, the node jumps to 0 and the goal becomes 100.
        for (const auto& property : properties) {
            if (auto& goal = tween.*property.goal) property.set(*target, std::exchange(*goal, property.get(*target)));
        }
    }

    void begin() {
        hasStarted = true;
        if (tween.onStart) tween.onStart();
        // onStart may have ended this very tween, and then the target must not be read.
        if (!active) return;
        for (std::size_t i = 0; i < properties.size(); ++i) {
            if (tween.*properties[i].goal) from[i] = properties[i].get(*target);
        }
    }

    void advance(double elapsed) {
        // A time of 0 is done at its first step, so the division below never sees it.
        const bool isDone = elapsed + timeSlack >= tween.time;
        const double share = isDone ? 1 : ease(tween.easing, elapsed / tween.time);
        for (std::size_t i = 0; i < properties.size(); ++i) {
            if (const auto& goal = tween.*properties[i].goal)
                properties[i].set(*target, std::lerp(from[i], *goal, share));
        }
        if (!isDone) return;
        // Cleared before the callback, so count() and isMoving() called from there no longer
        // include this tween.
        active = false;
        if (tween.onComplete) tween.onComplete();
    }
};

Subscription Tweens::start(Node& target, Tween tween, Direction direction) {
    if (!tween.xScale) tween.xScale = tween.scale;
    if (!tween.yScale) tween.yScale = tween.scale;

    auto running = std::make_shared<Running>();
    running->target = &target;
    running->startTime = now_ + tween.delay;
    running->tween = std::move(tween);
    // Done at once and not after the delay, so the node already shows the tween's values while it
    // waits.
    if (direction == Direction::from) running->reverse();
    running_.push_back(running);
    return Subscription(std::move(running));
}

void Tweens::cancel(std::string_view tag) {
    for (const auto& running : running_) {
        // An empty tag cancels nothing, or it would sweep up the untagged tweens.
        if (!tag.empty() && running->tween.tag == tag) running->active = false;
    }
}

void Tweens::advance() {
    // By index: callbacks append to the list.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        // Refers to the shared object and not to a slot of the vector, so it stays valid when a
        // callback makes the list grow.
        Running& running = *running_[i];
        const double elapsed = now_ - running.startTime;
        if (!running.active || elapsed + timeSlack < 0) continue;
        if (!running.hasStarted) running.begin();
        if (running.active) running.advance(elapsed);
    }
    std::erase_if(running_, [](const auto& running) { return !running->active; });
}

std::size_t Tweens::count() const {
    return std::ranges::count_if(running_, [](const auto& running) { return running->active; });
}

bool Tweens::isMoving(const Node& node) const {
    return std::ranges::any_of(running_, [&](const auto& running) {
        return running->active && running->target == &node && now_ + timeSlack >= running->startTime &&
               (running->tween.x || running->tween.y);
    });
}

}  // namespace vemora
