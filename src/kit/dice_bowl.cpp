/*
 * Stacks the dish, a layer for what is hidden, and a cover that holds the bowl and the countdown.
 * Raising and lowering move the bowl inside the cover, while lifting away moves the cover itself,
 * countdown included. restOnDish therefore has to reset both levels.
 */
#include "kit/dice_bowl.h"

#include "app/app.h"
#include "kit/shake.h"

namespace vemora {

DiceBowl::DiceBowl(App& app, const Options& options)
    : Group(app.engine, options.at),
      dish_(add<Image>({.picture = app.assets.frame("minigame", "1_dia"), .size = dishSize})),
      underBowl_(add<Group>()),
      cover_(add<Group>()),
      bowl_(cover_.add<Image>({.picture = app.assets.frame("minigame", "2_bat"), .size = bowlSize})),
      countdown_(cover_.add<Countdown>(
          app, {.fontSize = options.countdownFontSize, .degreesPerFrame = options.ringDegreesPerFrame})) {}

void DiceBowl::grow(double scale, double bowlTime, double dishTime, std::function<void()> onDishGrown) {
    bowl_.cancelTweens();
    dish_.cancelTweens();
    bowl_.tweenTo({.scale = scale, .time = bowlTime});
    dish_.tweenTo({.scale = scale, .time = dishTime, .onComplete = std::move(onDishGrown)});
}

void DiceBowl::startShaking(bool withDish) {
    shake_ = shake(bowl_);
    if (withDish) dishShake_ = shake(dish_);
}

void DiceBowl::stopShaking() {
    shake_.cancel();
    dishShake_.cancel();
    bowl_.cancelTweens();
    dish_.cancelTweens();
    // A cancelled rattle leaves its node wherever it had got to, so the positions are put back by
    // hand, and the alpha too, in case the bowl was fading.
    bowl_.setPosition({});
    dish_.setPosition({});
    bowl_.alpha = 1;
}

void DiceBowl::raiseOffDish(double delay) {
    bowl_.tweenTo({.y = -100, .alpha = 0, .delay = delay});
}

void DiceBowl::lowerOntoDish() {
    shake_.cancel();
    bowl_.tweenTo({.x = 0, .y = 0, .alpha = 1});
}

void DiceBowl::liftAway(double time, std::function<void()> onLifted) {
    auto lifted = [this, onLifted = std::move(onLifted)] {
        cover_.isVisible = false;
        if (onLifted) onLifted();
    };
    if (time == 0) return lifted();
    // The target is in this group's coordinates, hence the minus y: with MINY 0 and the group at y
    // 360, the cover goes to -260, which is 100 in the parent's.
    cover_.tweenTo({.y = screen().MINY + 100 - y, .time = time, .onComplete = std::move(lifted)});
}

void DiceBowl::restOnDish() {
    cancelAllTweens();
    stopShaking();
    // stopShaking leaves the sizes as they are and does not touch the cover, so both are reset
    // from here on.
    dish_.setScale(1);
    bowl_.setScale(1);
    cover_.setPosition({});
    cover_.isVisible = countdown_.isVisible = true;
}

}  // namespace vemora
