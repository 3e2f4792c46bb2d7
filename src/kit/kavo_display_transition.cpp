/*
 * Runs an endless chain of tweens on a node, in which the end of one tween calls the next step,
 * passed as a member pointer. The chain starts by swinging back, then alternates swingOut() and
 * swingBack() until swungBack() has counted enough swings, rests, and starts over. For
 * Type::number that is a scale of 0.8, then three times 1.1 and 0.8 at 500 ms a step, then a rest
 * of 3000 ms.
 */
#include "kit/kavo_display_transition.h"

#include <array>

#include "app/app.h"
#include "engine/engine.h"

namespace vemora {
namespace {

struct Rhythm {
    double out;  // A scale, or the height of a hop.
    double back;
    double stepTime;
    int swings;
    double restTime;
};

/// In the order of kavo_display_transition::Type.
constexpr std::array<Rhythm, 3> rhythms{{{1.1, 0.8, 500, 3, 3000}, {1.4, 1, 200, 3, 3000}, {15, 0, 250, 5, 1000}}};
constexpr double popTime = 50;

const Rhythm& rhythmOf(kavo_display_transition::Type type) {
    return rhythms[static_cast<std::size_t>(type)];
}

}  // namespace

kavo_display_transition::kavo_display_transition(App& app, const Options& options)
    : Group(app.engine), object_(options.displayObject), type_(options.type) {
    // Without a node the group stays empty and idle.
    if (!object_) return;
    restY_ = object_->y;
    everyFrame([this](double) {
        if (!object_) remove();
    });
    swingTo(rhythmOf(type_).back, &kavo_display_transition::swungBack);
}

void kavo_display_transition::destroy() {
    vemora::remove(object_);
    remove();
}

void kavo_display_transition::swingOut() {
    ++swings_;
    swingTo(rhythmOf(type_).out, &kavo_display_transition::swingBack);
}

void kavo_display_transition::swingBack() {
    swingTo(rhythmOf(type_).back, &kavo_display_transition::swungBack);
}

void kavo_display_transition::swungBack() {
    if (swings_ < rhythmOf(type_).swings) return swingOut();

    swings_ = 0;
    if (type_ != Type::jumping) object_->tweenTo({.scale = 0.6, .time = popTime, .easing = Easing::inSine});
    // The delay equals the length of the dip to 0.6, so the two tweens follow each other. The rest
    // is counted from the start of the dip.
    object_->tweenTo({.scale = 1, .time = popTime, .delay = popTime, .easing = Easing::inSine});
    after(rhythmOf(type_).restTime, [this] { swingOut(); });
}

void kavo_display_transition::swingTo(double extent, Step next) {
    if (!object_) return;
    Tween tween{.time = rhythmOf(type_).stepTime, .easing = Easing::inSine};
    if (type_ == Type::jumping) {
        // y grows downwards, so subtracting lifts the node; an extent of 0 brings it back to
        // restY_.
        tween.y = restY_ - extent;
    } else {
        tween.scale = extent;
    }
    // The tween belongs to the object, which may outlive this animation.
    tween.onComplete = [self = Weak(*this), next] {
        if (self) (self.get()->*next)();
    };
    object_->tweenTo(std::move(tween));
}

kavo_display_transition& drawAttention(Node& object, App& app, kavo_display_transition::Type type) {
    // On the stage, where an empty group upsets nobody's measurements.
    return app.engine.stage().add<kavo_display_transition>(app, {.displayObject = object, .type = type});
}

}  // namespace vemora
