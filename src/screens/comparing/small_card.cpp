/*
 * Holds face and back in one inner group and shows one of them at a time. turnOver() squeezes only
 * that inner group, so the outer node keeps its position, resting scale and tilt. setFaceUp()
 * switches sides at once and also serves turnOver() half-way.
 */
#include "screens/comparing/small_card.h"

#include "app/app.h"
#include "base/random.h"

namespace vemora::comparing {
namespace {

constexpr double restingScale = 0.5;
constexpr double sliver = 0.1;
constexpr double halfTurnTime = 200;

}  // namespace

SmallCard::SmallCard(App& app, CardValue value, Type faceType, Vec2 at)
    : Group(app.engine, at),
      value(value),
      sides_(add<Group>()),
      face_(sides_.add<table::Card>(app, {.value = value, .type = faceType})),
      back_(sides_.add<Image>(
          {.picture = app.assets.frame("cards", "card_0_4"), .size = table::Card::sizeOn(screen(), faceType)})) {
    // Cancels the offset of the picture within the card, so that the face centres on the same
    // point as the back.
    face_.setPosition(face_.imgCard.position() * -1.0);
    face_.onTouch = nullptr;
    setScale(restingScale);
    table::tiltAtRandom(*this, app);
    setFaceUp(true);
}

Size SmallCard::sizeOn(const ScreenArea& screen, Type faceType) {
    const Size full = table::Card::sizeOn(screen, faceType);
    return {full.width * restingScale, full.height * restingScale};
}

void SmallCard::setFaceUp(bool isFaceUp) {
    isFaceUp_ = face_.isVisible = isFaceUp;
    back_.isVisible = !isFaceUp;
}

void SmallCard::turnOver(std::function<void()> onTurned) {
    isFaceUp_ = !isFaceUp_;
    sides_.tweenTo({.xScale = -sliver, .time = halfTurnTime, .onComplete = [this, onTurned = std::move(onTurned)] {
                        setFaceUp(isFaceUp_);
                        // The first half ends at -0.1, a mirrored sliver; starting again from +0.1
                        // keeps the new side the right way round.
                        sides_.xScale = sliver;
                        sides_.tweenTo({.xScale = 1, .time = halfTurnTime, .onComplete = onTurned});
                    }});
}

}  // namespace vemora::comparing
