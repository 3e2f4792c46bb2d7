/*
 * Lays an enlarged back over an enlarged face and lets the player drag that back away. Both images
 * grow out of the card's place in the hand, and the back takes touches once they have arrived.
 * Dropping it either leaves it lying where it is or slides it off and sends the face back to the
 * hand. Only that last way turns the small card and runs the callback; cancel() merely shows the
 * card again and removes the group.
 */
#include "screens/comparing/ba_cay/card_reveal.h"

#include <fmt/format.h>

#include <cmath>

#include "app/app.h"
#include "engine/shape.h"

namespace vemora::comparing {
namespace {

constexpr Size cardSize{244, 328};
constexpr Vec2 centre{CX, CY};
constexpr double moveTime = 200;
constexpr double lookTime = 500;
constexpr double slideOff = 50;

/// Where a back that was dropped this far from the centre slides on to; nowhere while it still covers the card.
std::optional<Vec2> slideFrom(Vec2 offset) {
    // A fifth of the width is 48.8 and a sixth of the height about 54.7, so a back dropped at
    // {-60, 10} slides on by {-50, 0}. Sideways is tested first and wins on a diagonal drop.
    if (std::abs(offset.x) >= cardSize.width / 5) return Vec2{std::copysign(slideOff, offset.x), 0};
    if (std::abs(offset.y) >= cardSize.height / 6) return Vec2{0, std::copysign(slideOff, offset.y)};
    return std::nullopt;
}

}  // namespace

CardReveal::CardReveal(App& app, SmallCard& card, std::function<void()> onRevealed)
    : Group(app.engine), card_(card), handPlace_(card.position()), onRevealed_(std::move(onRevealed)) {
    addDim(*this, 0.7);
    const std::string face = fmt::format("card_{}_{}", card.value.card, card.value.face);
    revealCard_ = add<Image>({.picture = app.assets.find("cards_full", face), .size = cardSize, .at = centre});
    revealCardBack_ = add<Image>({.picture = app.assets.frame("cards", "card_0_4"), .size = cardSize, .at = centre});

    const Box box = revealCard_->bounds();
    thumbs_ = add<Group>();
    // The upper thumb holds the card by its top edge, above the rank in its corner.
    constexpr Size upperThumb{90, 80};
    constexpr double hold = 10;
    thumbs_->add<Image>({.picture = app.assets.frame("button", "thumb_1"),
                         .size = upperThumb,
                         .at = {box.left + 20, box.top + hold - upperThumb.height / 2}});
    thumbs_->add<Image>(
        {.picture = app.assets.frame("button", "thumb_2"), .size = {38, 70}, .at = {box.right, box.bottom - 40}});
    // The small card stays hidden while its enlargement is out, so each way of ending this has to
    // pass through cancel(), which shows it again.
    thumbs_->isVisible = card.isVisible = false;

    // The face gets its copy of the tween before onComplete is set, so the completion runs once,
    // for the back alone.
    Tween growth = atHand();
    revealCard_->tweenFrom(growth);
    growth.onComplete = [this] {
        thumbs_->isVisible = true;
        revealCardBack_->onTouch = [this](const Touch& touch) { return slideReveal(touch); };
    };
    revealCardBack_->tweenFrom(std::move(growth));
}

void CardReveal::cancel() {
    // The card is held weakly, as the hand may have been replaced in the meantime.
    if (card_) card_->isVisible = true;
    remove();
}

// Serves as the start of the growth and as the end of the way back, so that both meet the small
// card exactly.
Tween CardReveal::atHand() const {
    const double scale = SmallCard::sizeOn(screen(), SmallCard::Type::threeCards).width / cardSize.width;
    return {.x = handPlace_.x, .y = handPlace_.y, .scale = scale, .time = moveTime};
}

bool CardReveal::slideReveal(const Touch& touch) {
    Image& back = *revealCardBack_;
    if (touch.phase == TouchPhase::began) {
        back.takeFocus(touch);
    } else if (!back.hasFocus(touch)) {
        // A second finger ends here, before lastPoint_ is touched; otherwise the back would jump
        // by the distance between the two fingers.
        return true;
    } else if (touch.phase == TouchPhase::moved) {
        // Moving by the difference to the last point keeps the back under the finger where it was
        // gripped, instead of centring it there.
        back.setPosition(back.position() + touch.position - lastPoint_);
    } else {
        letGo();
    }
    lastPoint_ = touch.position;
    return true;
}

void CardReveal::letGo() {
    const std::optional<Vec2> slide = slideFrom(revealCardBack_->position() - centre);
    // The thumbs double as a flag: slideRevealComplete() hides them, so a back let go again while
    // it slides away does not start a second way back.
    if (!slide || !thumbs_->isVisible) return;
    const Vec2 end = revealCardBack_->position() + *slide;
    revealCardBack_->tweenAndRemove({.x = end.x, .y = end.y, .alpha = 0, .time = moveTime});
    slideRevealComplete();
}

void CardReveal::slideRevealComplete() {
    thumbs_->isVisible = false;
    Tween wayBack = atHand();
    wayBack.delay = lookTime;
    wayBack.onComplete = [this] {
        // The face must be up before onRevealed_ runs, because RevealTable then checks whether the
        // whole hand lies face up.
        if (card_) card_->setFaceUp(true);
        cancel();
        onRevealed_();
    };
    revealCard_->tweenTo(std::move(wayBack));
}

}  // namespace vemora::comparing
