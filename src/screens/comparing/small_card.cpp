#include "screens/comparing/small_card.h"

#include "app/app.h"
#include "base/random.h"

namespace vemora::comparing {
namespace {

constexpr double restingScale = 0.5;
constexpr int largestTilt = 5;
constexpr double sliver = 0.1;
constexpr double halfTurnTime = 200;

/// On a window wider or taller than the design's, a hand grows with the smaller of the two stretches, so that the
/// hands round the table keep their room between the seats.
double fitOn(const ScreenArea& screen, SmallCard::Type faceType) {
    const Size design = table::Card::sizeOn(ScreenArea::letterBox(designSize), faceType);
    const double stretch = std::min(screen.W / designSize.width, screen.H / designSize.height);
    return design.width * stretch / table::Card::sizeOn(screen, faceType).width;
}

}  // namespace

SmallCard::SmallCard(App& app, CardValue value, Type faceType, Vec2 at)
    : Group(app.engine, at),
      value(value),
      sides_(add<Group>()),
      face_(sides_.add<table::Card>(app, {.value = value, .type = faceType})),
      back_(sides_.add<Image>(
          {.picture = app.assets.frame("cards", "card_0_4"), .size = table::Card::sizeOn(screen(), faceType)})) {
    face_.setPosition(face_.imgCard.position() * -1.0);
    face_.onTouch = nullptr;
    setScale(restingScale * fitOn(screen(), faceType));
    rotation = app.random.between(-largestTilt, largestTilt);
    setFaceUp(true);
}

Size SmallCard::sizeOn(const ScreenArea& screen, Type faceType) {
    const Size full = table::Card::sizeOn(screen, faceType);
    const double scale = restingScale * fitOn(screen, faceType);
    return {full.width * scale, full.height * scale};
}

void SmallCard::setFaceUp(bool isFaceUp) {
    isFaceUp_ = face_.isVisible = isFaceUp;
    back_.isVisible = !isFaceUp;
}

void SmallCard::turnOver(std::function<void()> onTurned) {
    isFaceUp_ = !isFaceUp_;
    sides_.tweenTo({.xScale = -sliver, .time = halfTurnTime, .onComplete = [this, onTurned = std::move(onTurned)] {
                        setFaceUp(isFaceUp_);
                        sides_.xScale = sliver;
                        sides_.tweenTo({.xScale = 1, .time = halfTurnTime, .onComplete = onTurned});
                    }});
}

}  // namespace vemora::comparing
