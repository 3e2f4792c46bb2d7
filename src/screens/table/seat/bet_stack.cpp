/*
 * Shows a seat's stake as an amount on a plate and a pile of chips, and animates chips between
 * avatar, plate and other places. The amount and the pile are set separately, and only show()
 * changes both. The pile is a child group that does not exist until initBetChip makes it, so code
 * that reads it has to allow for null. Chips that merely pass through are added outside that group
 * and so never count towards the pile's height.
 */
#include "screens/table/seat/bet_stack.h"

#include <algorithm>

#include "app/app.h"
#include "base/amounts.h"
#include "rules/chips.h"
#include "screens/table/chips.h"

namespace vemora::table {
namespace {

constexpr double chipInterval = 100;
constexpr std::size_t tallestStack = 60;
/// Each chip of a stack lies a little to the side of the one below it, and higher.
constexpr Vec2 chipStep{1, 3};

rules::ChipList split(Money amount) {
    return rules::convertBet2Chip(amount, rules::chipDenominations);
}

}  // namespace

// betValue_ is placed by the bounds of bgBet_, so bgBet_ must stay declared before it in the
// class.
BetStack::BetStack(App& app, Group& root, const Options& options)
    : Group(app.engine),
      app_(app),
      root_(root),
      options_(options),
      bgBet_(add<Image>({.picture = app.assets.frame("button", "bgBet"),
                         .size = amountPlateSize,
                         .at = options.corner,
                         .anchor = options.isRightAligned ? anchors::bottomRight : anchors::bottomLeft})),
      betValue_(add<Text>({.text = "0",
                           .size = smallFontSize - 10,
                           .at = bgBet_.bounds().centre() + Vec2{options.isRightAligned ? -15 : 15, 0},
                           .fitWidth = 58})) {}

void BetStack::setBetValue(Money amount) {
    bet_ = amount;
    betValue_.setText(formatValue(amount, 1000));
}

void BetStack::initBetChip(Money amount) {
    // The qualified name selects the namespace's function, not a member called remove.
    vemora::remove(chips_);
    chips_ = add<Group>();
    addBetChip(amount);
}

void BetStack::addBetChip(Money amount) {
    if (!chips_) return;
    const Vec2 base{options_.corner.x + (options_.isRightAligned ? -chipSize.width : chipSize.width) / 2,
                    bgBet_.bounds().centre().y};
    double delay = 0;
    // The limit is the room left: with 45 chips lying, 15 more. The subtraction is unsigned, so
    // the pile must never exceed tallestStack.
    for (const Money value : rules::eachChip(split(amount), tallestStack - chips_->numChildren())) {
        // Smaller y is higher. From a base of (100, 50) the third chip, with two below it, goes to
        // (98, 44).
        const Vec2 place = base - chipStep * static_cast<double>(chips_->numChildren());
        addChip(*chips_, app_, value, options_.avatar).tweenTo(chipFlight(options_.avatar, place, delay));
        delay += chipInterval;
    }
}

void BetStack::show(Money amount) {
    setBetValue(amount);
    initBetChip(amount);
}

std::vector<Image*> BetStack::chipImage() const {
    std::vector<Image*> images;
    if (!chips_) return images;
    for (Node* chip : chips_->children()) images.push_back(static_cast<Image*>(chip));
    return images;
}

double BetStack::top() const {
    const std::size_t count = chips_ ? chips_->numChildren() : 0;
    if (count == 0) return bgBet_.bounds().top;
    // Reckoned from the count, so chips still in flight are treated as landed. With the centre at
    // y 50, a chip height of 20 and five chips, this gives 50 - 12 - 10 = 28.
    const double topChip =
        bgBet_.bounds().centre().y - chipStep.y * static_cast<double>(count - 1) - chipSize.height / 2;
    return std::min(bgBet_.bounds().top, topChip);
}

void BetStack::initChickenChip(Money amount, Vec2 target, std::function<void()> done) {
    const rules::ChipList chips = split(amount);
    for (std::size_t index = 0; index < chips.size(); ++index) {
        Tween flight = chipFlight(options_.avatar, target, chipInterval * index);
        // The last chip has the longest delay, hence it carries the callback.
        if (index + 1 == chips.size()) flight.onComplete = done;
        addChip(*this, app_, chips[index].value, options_.avatar).tweenAndRemove(std::move(flight));
    }
}

void BetStack::initEndMatchChip(Vec2 other, Outcome outcome) {
    const bool isWin = outcome == Outcome::win;
    double delay = 0;
    // chipImage() returns a separate vector, which lets the loop remove chips from the group as it
    // goes. The plate's amount is left as it was.
    for (Image* chip : chipImage()) {
        const Vec2 from = isWin ? other : chip->position();
        root_.add<Image>({.picture = chip->picture(), .size = chipSize, .at = from})
            .tweenAndRemove(chipFlight(from, isWin ? options_.avatar : other, delay));
        if (!isWin) chip->remove();
        delay += chipInterval;
    }
}

}  // namespace vemora::table
