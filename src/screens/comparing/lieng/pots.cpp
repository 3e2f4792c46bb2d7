/*
 * Draws the money in the middle of the table from the bets to the payout. Bets fly in by sweep,
 * initPot shows their sum as one stack for a moment, and splitPot then breaks it into one labelled
 * stack for each pot. pots_ holds those stacks until destroyPot, and initEndmatchPot looks its pot
 * up there by order, so it pays nothing before the split has run.
 */
#include "screens/comparing/lieng/pots.h"

#include <algorithm>

#include "app/app.h"
#include "base/amounts.h"
#include "rules/chips.h"
#include "screens/table/chips.h"
#include "screens/table/seats.h"

namespace vemora::comparing {
namespace {

using table::chipSize;

constexpr double stackPitch = chipSize.width + 20;
constexpr double sweepTime = 300;
constexpr double splitDelay = 400;
constexpr double payInterval = 1000;
constexpr int mostPots = table::mostSeats;
/// A little above the table's centre, so that the labels below the stacks stay clear of the table's title.
constexpr Vec2 centre{CX, CY - 30};

}  // namespace

Pots::Pots(App& app) : Group(app.engine), app_(app) {}

void Pots::sweep(const table::Seat& seat) {
    const std::vector<Image*> chips = seat.betGroup().chipImage();
    for (auto chip = chips.rbegin(); chip != chips.rend(); ++chip) {
        add<Image>({.picture = (*chip)->picture(), .size = chipSize, .at = (*chip)->position()})
            .tweenAndRemove({.x = centre.x, .y = centre.y, .time = sweepTime, .easing = Easing::inOutCubic});
    }
    // Has to come last: the flying images are copies made from the pictures and positions of the
    // seat's own chips.
    seat.betGroup().initBetChip(0);
}

void Pots::initPot(std::vector<net::PotRecord> pots) {
    // Pots beyond mostPots are dropped before the sum is taken, so the single stack is worth the
    // same as the stacks it splits into.
    pots.resize(std::min<std::size_t>(pots.size(), mostPots));
    Money sum = 0;
    for (const net::PotRecord& pot : pots) sum += pot.totalKoins;
    Group& stack = addStack(sum, centre.x);
    for (Node* chip : stack.children()) chip->tweenFrom({.alpha = 0});
    stack.tweenAndRemove({.alpha = 0, .delay = splitDelay});

    // A second call before the split replaces the first one's pots; without this both splits would
    // run.
    splitTimer_.cancel();
    splitTimer_ = after(splitDelay, [this, pots = std::move(pots)] { splitPot(pots); });
}

void Pots::splitPot(const std::vector<net::PotRecord>& pots) {
    destroyPot();
    double x = centre.x - chipSize.width / 2 * static_cast<double>(pots.size() - 1);
    for (const net::PotRecord& pot : pots) {
        Group& stack = addStack(pot.totalKoins, x);
        // Each chip starts at the centre but keeps its offset within the stack: the third chip, at
        // x - 2, starts at centre.x - 2.
        for (Node* chip : stack.children()) chip->tweenFrom({.x = chip->x - x + centre.x});
        // The labels are wider than the stacks, so they take turns below and above.
        pots_.push_back({pot.order, stack, addLabel(pot.totalKoins, x, pots_.size() % 2 == 0)});
        x += stackPitch;
    }
}

Group& Pots::addStack(Money amount, double x) {
    // The group has no place of its own, so its chips carry table coordinates, which the tweens in
    // splitPot and initEndmatchPot count on.
    auto& stack = add<Group>();
    Vec2 place{x, centre.y};
    for (const Money value : rules::eachChip(rules::convertBet2Chip(amount))) {
        table::addChip(stack, app_, value, place);
        place = place - Vec2{1, 3};
    }
    return stack;
}

Group& Pots::addLabel(Money amount, double x, bool isBelow) {
    constexpr double touching = (chipSize.height + table::amountPlateSize.height) / 2;
    auto& label = add<Group>(Vec2{x, centre.y + (isBelow ? touching + 10 : -touching - 20)});
    table::addAmountPlate(label, app_).setText(formatValue(amount, 1000));
    return label;
}

void Pots::destroyPot() {
    // A split still waiting would otherwise bring the pots back after they were cleared.
    splitTimer_.cancel();
    for (Pot& pot : pots_) {
        vemora::remove(pot.chips);
        vemora::remove(pot.label);
    }
    pots_.clear();
}

void Pots::initEndmatchPot(const net::PotRecord& result, const table::Seat& seat) {
    const auto pot = std::ranges::find(pots_, result.order, &Pot::order);
    if (pot == pots_.end() || seat.userID != result.takenUserId || !pot->label) return;
    // Taking the label out of the pot marks it as paid: a second call for the same order stops at
    // the null label above.
    std::exchange(pot->label, nullptr)->tweenAndRemove({.alpha = 0});
    // Pots are paid one after the other by order: order 0 leaves at once, order 2 after 2 * 1000.
    // The clamp keeps an odd order from giving a negative or endless wait.
    const double delay = payInterval * std::clamp(pot->order, 0, mostPots);
    for (Node* chip : pot->chips->children()) {
        chip->tweenAndRemove({.x = seat.centre.x, .y = seat.centre.y, .delay = delay, .easing = Easing::inOutCubic});
    }
}

}  // namespace vemora::comparing
