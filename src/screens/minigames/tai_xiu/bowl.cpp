/*
 * Takes the plate through a round: covered with the countdown on the lid, shaking, then open with
 * the dice showing. Both startShake and reveal begin with cover(), the common reset, so either can
 * follow any state. The countdown's text is mirrored to the side timer, which replaces it once the
 * lid is gone.
 */
#include "screens/minigames/tai_xiu/bowl.h"

#include <array>

#include "app/app.h"
#include "engine/shape.h"
#include "kit/labels.h"
#include "kit/shake.h"

namespace vemora::minigames {
namespace {

constexpr double shakeTime = 3000;
constexpr double shakeScale = 1.5;
constexpr double timerFontSize = 40;
constexpr Size dieSize{68, 220.0 / 3};
// The upper two dice meet at x = 0, and the third overlaps them by 24.44, a third of a die's
// height.
constexpr std::array<Vec2, 3> diePlaces{{{-34, -24.44}, {0, 24.44}, {34, -24.44}}};

}  // namespace

TaiXiuBowl::TaiXiuBowl(App& app) : Group(app.engine, {CX, CY}), app_(app) {
    plate_ = add<Image>({.picture = app.assets.frame("minigame", "1_dia"), .size = {274, 276}});
    sideTimer_ = add<Group>(Vec2{87, 88});
    sideTimer_->add<Circle>({.radius = 40, .color = colors::black, .strokeWidth = 3, .strokeColor = trimColor});
    auto& sideText = sideTimer_->add<Text>({.size = timerFontSize, .color = {1, 0, 0}, .fitWidth = 66});
    moneyIcon_ = add<Image>({.picture = app.assets.frame("minigame", "_gold"), .size = {68, 68}, .at = {-87, -88}});

    cover_ = add<Group>();
    cover_->add<Image>({.picture = app.assets.frame("minigame", "2_bat"), .size = {171, 173}});
    countdown_ = cover_->add<Countdown>(app, {.fontSize = timerFontSize, .degreesPerFrame = 2});
    countdown_->mirrorTo(sideText);
    dice_ = add<Group>();
}

void TaiXiuBowl::cover() {
    // Stopping the timer here keeps an interrupted shake from running shakeEnd and its callback
    // over the new state.
    stopShaking();
    cancelAllTweens();
    dice_->clear();
    plate_->setScale(1);
    cover_->setScale(1);
    cover_->isVisible = countdown_->isVisible = moneyIcon_->isVisible = true;
    moneyIcon_->alpha = 1;
    sideTimer_->isVisible = false;
}

void TaiXiuBowl::startShake(std::function<void()> onEnded) {
    cover();
    countdown_->isVisible = moneyIcon_->isVisible = false;
    shakeTimer_ = after(shakeTime, [this, onEnded = std::move(onEnded)] {
        // This comes before the callback, which may call reveal: that resets the tweens begun
        // here, while the reverse order would start them on an opened plate.
        shakeEnd();
        onEnded();
    });
    cover_->tweenTo({.scale = shakeScale, .time = 100});
    // Ends one millisecond after the cover's tween, so both have grown to full size when the
    // shakes start together.
    plate_->tweenTo({.scale = shakeScale, .time = 101, .onComplete = [this] {
                         plateShake_ = shake(*plate_);
                         coverShake_ = shake(*cover_);
                     }});
}

void TaiXiuBowl::shakeEnd() {
    stopShaking();
    cover_->tweenTo({.scale = 1});
    plate_->tweenTo({.scale = 1});
    moneyIcon_->isVisible = true;
    moneyIcon_->tweenFrom({.alpha = 0, .onComplete = [this] { countdown_->isVisible = true; }});
}

void TaiXiuBowl::stopShaking() {
    for (const Handle& running : {shakeTimer_, plateShake_, coverShake_}) running.cancel();
    // Undoes the offsets of a shake, and for the cover also the height to which reveal lifted it.
    plate_->setPosition({});
    cover_->setPosition({});
}

void TaiXiuBowl::reveal(std::span<const int> faces, double liftTime) {
    cover();
    // The lower die is added last so that it lies over the upper two. With fewer than three faces,
    // the missing dice are skipped.
    for (const std::size_t die : {0, 2, 1}) {
        if (die >= faces.size()) continue;
        dice_->add<Image>({.picture = app_.assets.find("minigame", "xucxac_" + std::to_string(faces[die])),
                           .size = dieSize,
                           .at = diePlaces[die]});
    }

    const auto lifted = [this] {
        cover_->isVisible = false;
        sideTimer_->isVisible = true;
    };
    if (liftTime == 0) return lifted();
    // The cover's y is relative to the bowl, hence the subtraction of the bowl's own y.
    cover_->tweenTo({.y = screen().MINY + 100 - y, .time = liftTime, .onComplete = lifted});
}

}  // namespace vemora::minigames
