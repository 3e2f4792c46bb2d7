/*
 * Builds a card from three images of equal size, the face or back with two hidden borders above
 * it, and gives it tap selection. Sizes come from sizeOn, so all layers scale alike with the
 * screen. Selection moves the card relative to where it stands, so code that lays out a hand must
 * allow for cards already raised.
 */
#include "screens/table/card.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/app.h"
#include "base/random.h"

namespace vemora::table {
namespace {

constexpr Size threeCardsSize{122, 164};
constexpr int largestTilt = 5;  // Degrees.

Picture faceIn(App& app, std::string_view sheet, CardValue value) {
    return value.isValid() ? app.assets.frame(sheet, fmt::format("card_{}_{}", value.card, value.face)) : Picture();
}

Picture pictureOf(App& app, const Card::Options& options) {
    // A back ignores the value, so it can be drawn for a card that is not known.
    if (options.type == Card::Type::back) return app.assets.frame("cards", "card_0_4");
    return faceIn(app, options.type == Card::Type::threeCards ? "cards_full" : "cards", options.value);
}

Image& addLayer(Group& card, Picture picture, Card::Type type) {
    const Size size = Card::sizeOn(card.screen(), type);
    // The card's origin is its corner but an image is placed by its centre, hence the halves: 125
    // by 175 goes at (62.5, 87.5).
    return card.add<Image>({.picture = std::move(picture), .size = size, .at = {size.width / 2, size.height / 2}});
}

}  // namespace

Card::Card(App& app, const Options& options)
    : Group(app.engine, options.at),
      value(options.value),
      imgCard(addLayer(*this, pictureOf(app, options), options.type)),
      cardBorderGreen(addLayer(*this, app.assets.frame("cards", "card_0_3"), options.type)),
      cardBorderRed(addLayer(*this, app.assets.frame("cards", "card_0_0"), options.type)) {
    cardBorderGreen.isVisible = cardBorderRed.isVisible = false;
    if (options.type != Type::back) onTouch = [this](const Touch& event) { return touch(event); };
}

Size Card::sizeOn(const ScreenArea& screen, Type type) {
    const Size size = type == Type::threeCards ? threeCardsSize : standardSize;
    // A wide window grows the cards no more than a tall one: by width only, a hand would reach under the side seats.
    const double factor = std::min(screen.W / designSize.width, screen.H / designSize.height);
    return {size.width * factor, size.height * factor};
}

void Card::setSelected(bool isSelected) {
    // Without this a repeated call would shift the card by another 40. Selecting at y = 500 gives
    // 460, and deselecting gives 500 again.
    if (isSelected == isSelected_) return;
    isSelected_ = isSelected;
    y += isSelected ? -raise : raise;
    if (isSelected) alpha = 1;
}

bool Card::touch(const Touch& touch) {
    if (isLocked) return false;
    // The selection changes only when the touch ends; earlier phases are claimed without effect.
    if (touch.phase == TouchPhase::ended) setSelected(!isSelected_);
    return true;
}

Picture cardPicture(App& app, CardValue value) {
    return faceIn(app, "cards", value);
}

void tiltAtRandom(Node& card, App& app) {
    card.rotation = app.random.between(-largestTilt, largestTilt);
}

}  // namespace vemora::table
