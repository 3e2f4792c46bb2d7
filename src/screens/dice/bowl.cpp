/*
 * Moves dish and bowl through a round: shaken large on DEAL, at normal size with the countdown for
 * BET and CALCULATE, then large again as open() lifts the bowl away. scaleTo() and endShake()
 * cancel the bowl's tweens, so any other movement of the bowl has to be started after them.
 */
#include "screens/dice/bowl.h"

#include "app/app.h"
#include "kit/shake.h"

namespace vemora::dice {

using net::RoundState;

Bowl::Bowl(App& app, Vec2 at, double closeUp)
    : Group(app.engine, at),
      dish_(add<Image>({.picture = app.assets.frame("minigame", "1_dia"), .size = dishSize})),
      inside_(add<Group>()),
      bowl_(add<Image>({.picture = app.assets.frame("minigame", "2_bat"), .size = {171, 173}})),
      countdown_(add<Countdown>(app, {.fontSize = smallFontSize})),
      closeUp_(closeUp) {}

void Bowl::changeBowlEffect(RoundState state) {
    if (state == RoundState::DEAL) startShake();
    if (state == RoundState::BET) {
        endShake();
        scaleTo(1, growTime);
        countdown_.isVisible = true;
    }
    if (state == RoundState::CALCULATE) {
        shake_.cancel();
        scaleTo(1, Tween().time);
        // Eases the bowl back from wherever the shake left it, where endShake() would make it
        // jump.
        bowl_.tweenTo({.x = 0, .y = 0, .alpha = 1});
        countdown_.isVisible = true;
    }
}

void Bowl::open() {
    endShake();
    countdown_.isVisible = false;
    scaleTo(closeUp_, growTime);
    // Waits for the 400 ms of growth, then lifts and fades the bowl; endShake() restores its place
    // and alpha.
    bowl_.tweenTo({.y = -100, .alpha = 0, .delay = growTime});
}

void Bowl::reset() {
    endShake();
    dish_.cancelTweens();
    dish_.setScale(1);
    bowl_.setScale(1);
    countdown_.isVisible = true;
}

void Bowl::startShake() {
    // A repeated DEAL leaves the running shake alone.
    if (shake_.isActive()) return;
    endShake();
    countdown_.isVisible = false;
    scaleTo(closeUp_, growTime);
    shake_ = shake(bowl_);
}

void Bowl::endShake() {
    shake_.cancel();
    bowl_.cancelTweens();
    bowl_.setPosition({});
    bowl_.alpha = 1;
}

void Bowl::scaleTo(double scale, double time) {
    for (Image* part : {&dish_, &bowl_}) {
        part->cancelTweens();
        part->tweenTo({.scale = scale, .time = time});
    }
}

}  // namespace vemora::dice
