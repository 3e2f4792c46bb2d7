/*
 * Shows the pot as an animated sprite with its value on a plate below, and keeps stage, turn and
 * value together. beginTurn() sets the turn for a round; the callbacks from expect() then add each
 * contribution as it lands, and the turn decides whether the sprite grows or just reacts. empty()
 * opens a new series, which makes callbacks from the earlier one ineffective.
 */
#include "screens/comparing/ba_cay/chicken.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/app.h"
#include "base/amounts.h"
#include "screens/table/chips.h"
#include "screens/table/seat/speech.h"

namespace vemora::comparing {
namespace {

constexpr int hatchingTurn = 4;
constexpr int grownUpTurn = 8;
constexpr double fadeTime = 1000;

/// Frames that differ only in their number.
struct Run {
    const char* name;
    std::vector<int> numbers;
};

std::vector<Sprite::Sequence> initSequence(Assets& assets) {
    // Joins the runs in the given order into one sequence that plays a single time.
    const auto once = [&assets](std::string name, double time, std::initializer_list<Run> runs) {
        Sprite::Sequence sequence{.name = std::move(name), .time = time, .loopCount = 1};
        for (const Run& run : runs) {
            for (const int number : run.numbers) {
                sequence.frames.push_back(assets.frame("button", fmt::format("{}_{}", run.name, number)));
            }
        }
        return sequence;
    };
    // Callers build these names from "topup_" or "transform_" and state_, so a state renamed there
    // must be renamed here. Each transformation ends on the frame with which the next top-up
    // begins: gacon_4 for the baby, gato_3 for the grown one.
    return {once("topup_egg", 500, {{"egg", {1, 2, 3, 4, 5, 4, 3, 2, 1}}}),
            once("transform_baby", 1000, {{"egg", {1, 2, 3, 4, 5, 6, 7, 8}}, {"gacon", {2, 3, 4}}}),
            once("topup_baby", 700, {{"gacon", {4, 5, 6, 7, 8, 9, 4}}}),
            once("transform_chic", 1000, {{"gacon", {4, 5, 6, 7, 8, 9}}, {"gato", {1, 2, 3}}}),
            once("topup_chic", 500, {{"gato", {3, 4, 3, 4, 3}}})};
}

/// For one who joins a series, the chicken is a little younger than for those who saw it grow.
const char* stateOnEntry(int turnCount) {
    // Turn 4 still gives an egg and turn 5 a baby; turn 9 gives a baby and turn 10 the grown one.
    return turnCount < 5 ? "egg" : turnCount < 10 ? "baby" : "chic";
}

Text& addPlate(Group& parent, App& app, double top) {
    return table::addAmountPlate(parent, app, {CX, top + table::amountPlateSize.height / 2});
}

}  // namespace

std::string formatChickenValue(Money value) {
    // The division drops the rest: 1999999 reads as 1999 thousands, not 2000.
    return value >= 1'000'000 ? groupThousands(value / 1000) + " K" : groupThousands(value);
}

// The plate takes its height from the sprite's bounds, so chicken_ has to stay declared before
// txtChicken_.
Chicken::Chicken(App& app, int turnCount, Money value)
    : Group(app.engine),
      app_(app),
      chicken_(add<Sprite>({.sequences = initSequence(app.assets), .at = centre})),
      txtChicken_(addPlate(*this, app, chicken_.bounds().bottom)),
      state_(stateOnEntry(turnCount)),
      turnCount_(turnCount) {
    chicken_.setSequence("topup_" + state_);
    setChickenValue(value);
    if (turnCount < 1) alpha = 0;
}

void Chicken::beginTurn(int turnCount) {
    // A fade still running would otherwise go on and hide the pot again.
    cancelTweens();
    alpha = 1;
    turnCount_ = turnCount;
}

std::function<void()> Chicken::expect(Money amount) {
    // The series is captured by value: a callback made in series 0 finds 1 after empty() and adds
    // nothing. The weak pointer covers a pot that is gone altogether.
    return [self = Weak<Chicken>(this), series = series_, amount] {
        if (self && self->series_ == series) self->addChickenValue(amount);
    };
}

void Chicken::addChickenValue(Money amount) {
    // Every contribution that lands in turn 4 or 8 plays the transformation, not just the first.
    // state_ is set before the name is built, so turn 4 plays "transform_baby".
    const bool isGrowing = turnCount_ == hatchingTurn || turnCount_ == grownUpTurn;
    if (isGrowing) state_ = turnCount_ == hatchingTurn ? "baby" : "chic";
    chicken_.setSequence((isGrowing ? "transform_" : "topup_") + state_);
    chicken_.play();
    setChickenValue(value_ + amount);
}

void Chicken::setChickenValue(Money value) {
    value_ = std::clamp(value, -maxMoney, maxMoney);
    txtChicken_.setText(formatChickenValue(value_));
}

void Chicken::fadeOut() {
    tweenTo({.alpha = 0, .time = fadeTime});
}

void Chicken::empty() {
    // Raising the count is what cuts off contributions still on their way; without it they would
    // land in the new, empty pot.
    ++series_;
    turnCount_ = 0;
    state_ = "egg";
    chicken_.setSequence("topup_egg");
    setChickenValue(0);
}

void Chicken::initChickenChat(const std::string& text) {
    table::addSpeechBubble(*this, app_, text, chicken_.bounds(), {});
}

}  // namespace vemora::comparing
