/*
 * Turns amounts of money into chips and moves them between the players, the doors and the house.
 * flyIn() and place() put stakes down, giveBack() returns one player's, payOut() settles the round
 * and clearTable() empties the table. The first four need the chip sheet, so until it is decoded
 * waitsFor() queues their calls for replay. A chip carries its owner, door and column;
 * stackHeights_ tracks how high each door's stacks have grown.
 */
#include "screens/dice/chips.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/app.h"
#include "base/random.h"
#include "engine/engine.h"
#include "kit/chip_rain.h"
#include "rules/chips.h"

namespace vemora::dice {
namespace {

constexpr int tallestStack = 20;
constexpr double columnPitch = 52;
constexpr double chipThickness = 3;
/// No strewn chip's centre comes nearer than this to the far end of its door's total, which it would hide.
constexpr double roomForTotal = 105;
/// Beyond this many, the oldest chips go: they lie buried under the rest.
constexpr std::size_t mostChips = 800;

// From the round's result.
constexpr double collectTime = 1000, payInTime = 2000, payOutTime = 3000;

/// A row of the sheet has seven frames of the tumble, then the Xu face and the Ruvo face.
Sprite::Sequence tumble(const std::shared_ptr<ImageSheet>& sheet, ChipType currency, std::size_t column) {
    // Column 2 starts at 18: frames 19 to 25 are the tumble, then 26 or 27 is the face.
    const int rowStart = 9 * static_cast<int>(column);
    Sprite::Sequence sequence{.name = std::to_string(listChip(currency)[column]), .time = 250, .loopCount = 2};
    for (const int frame : {1, 2, 3, 4, 5, 6, 7, currency == ChipType::koin ? 8 : 9}) {
        sequence.frames.push_back({sheet, rowStart + frame});
    }
    return sequence;
}

Tween flight(Vec2 to, double delay, double time = 400) {
    return {.x = to.x, .y = to.y, .rotation = 0, .time = time, .delay = delay, .easing = Easing::inOutCubic};
}

void sendOff(Chip& chip, Vec2 to, double delay) {
    // Takes the chip out of chipsOnDoors(), so that no later call sends it off twice.
    chip.potNo = 0;
    chip.tweenAndRemove(flight(to, delay));
}

/// Just under the foot of the house's name, where a chip of any turn stays clear of the letters.
Vec2 underTheName(Vec2 foot, const Chip& chip) {
    // Half the diagonal is the furthest a turned chip reaches from its centre.
    return foot + Vec2{0, std::hypot(chip.width(), chip.height()) * chip.yScale / 2 + 1};
}

}  // namespace

ChipTray::Values listChip(ChipType currency) {
    if (currency == ChipType::koin) return {5000, 20'000, 100'000, 500'000};
    return {500, 2000, 10'000, 50'000};
}

Chip::Chip(App& app, const std::shared_ptr<ImageSheet>& sheet, ChipType currency, std::size_t column)
    : Sprite(app.engine, {.sequences = {tumble(sheet, currency, column)}}), column(column) {
    setScale(0.75);
    play();
}

Chips::Chips(App& app, ChipType currency, const Doors& doors, Places places)
    : Group(app.engine), app_(app), currency_(currency), doors_(doors), places_(places) {
    whenChipsDecoded(*this, app, [this](const std::shared_ptr<ImageSheet>& sheet) {
        sheet_ = sheet;
        isReady_ = true;
        // isReady_ is already set, so a replayed call runs instead of queueing again. The exchange
        // empties the queue before the first action runs.
        for (const auto& action : std::exchange(waiting_, {})) action();
    });
}

bool Chips::waitsFor(std::function<void()> action) {
    if (isReady_) return false;
    // A full queue loses its oldest call, not the new one.
    if (waiting_.size() == mostWaiting) waiting_.pop_front();
    waiting_.push_back(std::move(action));
    return true;
}

void Chips::flyIn(net::UserId bettor, int door, Money amount) {
    if (waitsFor([=, this] { flyIn(bettor, door, amount); })) return;
    double delay = 0;
    for (Chip* chip : addChips(bettor, door, amount)) {
        chip->setPosition(homeOf(bettor));
        chip->tweenTo(flight(nextPlace(*chip), delay, 500));
        delay += 100;
    }
}

void Chips::place(std::optional<net::UserId> bettor, int door, Money amount) {
    if (waitsFor([=, this] { place(bettor, door, amount); })) return;
    for (Chip* chip : addChips(bettor, door, amount)) {
        chip->setPosition(nextPlace(*chip));
        chip->rotation = 0;
    }
}

void Chips::giveBack(net::UserId bettor) {
    if (waitsFor([=, this] { giveBack(bettor); })) return;
    for (Chip* chip : chipsOnDoors()) {
        // Chips without an owner never match, so they stay.
        if (chip->id != bettor) continue;
        // The chip may still be flying in, and that flight would pull against the one home.
        chip->cancelTweens();
        sendOff(*chip, homeOf(bettor), 0);
    }
    stackHeights_ = {};
}

void Chips::payOut(const std::vector<PayIn>& winners) {
    if (waitsFor([=, this] { payOut(winners); })) return;
    const auto payIn = [this](std::optional<net::UserId> id, int door, Money amount) {
        const Box& landing = doors_[door].landing;
        for (Chip* chip : addChips(id, door, amount)) {
            // It waits behind the house's name, and comes out from under it.
            chip->setPosition(underTheName(places_.dealer, *chip));
            chip->isVisible = false;
            const Vec2 offset{app_.random.between(0, static_cast<int>(landing.width())),
                              app_.random.between(0, static_cast<int>(landing.height()))};
            Tween out = flight(Vec2{landing.left, landing.top} + offset, payInTime);
            out.onStart = [chip] { chip->isVisible = true; };
            chip->tweenTo(std::move(out));
        }
    };
    for (const PayIn& winner : winners) payIn(app_.player.userId, winner.door, winner.mine);
    // These chips have no owner, so homeOf() sends them to the other players.
    for (const PayIn& winner : winners) payIn(std::nullopt, winner.door, winner.others);

    // The winnings just added count as chips on doors and leave with the winning stakes. Losing
    // chips go at 1000 ms, winnings fly in from 2000 to 2400, and winning chips leave at 3000,
    // after that flight has ended.
    for (Chip* chip : chipsOnDoors()) {
        const bool hasWon = std::ranges::count(winners, chip->potNo, &PayIn::door) > 0;
        sendOff(*chip, hasWon ? homeOf(chip->id) : underTheName(places_.dealer, *chip),
                hasWon ? payOutTime : collectTime);
    }
}

void Chips::clearTable() {
    // No chip is on the table before the picture, and none of what waits would stay.
    waiting_.clear();
    clear();
    stackHeights_ = {};
}

std::vector<Chip*> Chips::addChips(std::optional<net::UserId> id, int door, Money amount) {
    const ChipTray::Values values = listChip(currency_);
    std::vector<Chip*> added;
    for (const Money value : rules::eachChip(rules::convertBet2Chip(amount, values))) {
        if (numChildren() >= mostChips) child(0).remove();
        // The index of the value is the column, both in the sheet and in the stacks: for koin,
        // 20'000 is column 1.
        auto& chip = add<Chip>(app_, sheet_, currency_, std::ranges::find(values, value) - values.begin());
        chip.id = id;
        chip.potNo = door;
        chip.rotation = app_.random.between(-360, 360);
        added.push_back(&chip);
    }
    return added;
}

std::vector<Chip*> Chips::chipsOnDoors() const {
    std::vector<Chip*> chips;
    for (Node* node : children()) {
        // The cast relies on this group having no children but chips.
        if (auto* chip = static_cast<Chip*>(node); chip->potNo != 0) chips.push_back(chip);
    }
    return chips;
}

// Most chips join the stack of their value; the rest are strewn below the stacks.
Vec2 Chips::nextPlace(const Chip& chip) {
    Random& random = app_.random;
    const Vec2 anchor = doors_[chip.potNo].anchor;
    // Doors count from 1 and the heights from 0, so a chip with potNo 0 must not come here.
    int& height = stackHeights_[chip.potNo - 1][chip.column];
    if (random.between(1, 10) >= 3 && height < tallestStack) {
        // On a stack of four, a chip of column 2 lands about 104 right of the anchor and 12 above
        // it, and the height becomes 5. A stack that has reached tallestStack takes no more, and
        // its chips are strewn.
        return anchor +
               Vec2{columnPitch * static_cast<double>(chip.column) + random.between(-3, 3), -chipThickness * height++};
    }
    const Vec2 rows = doors_[chip.potNo].strewnRows;
    // The sum puts the chip between 25 left of the anchor and 125 right of it, before the limit
    // beside the total is applied.
    const Vec2 strewn = anchor + Vec2{75 + random.between(-100, 50),
                                      random.between(static_cast<int>(rows.x), static_cast<int>(rows.y))};
    const double totalX = doors_[chip.potNo].totalValue->x;
    return {totalX < anchor.x ? std::max(strewn.x, totalX + roomForTotal) : std::min(strewn.x, totalX - roomForTotal),
            strewn.y};
}

Vec2 Chips::homeOf(std::optional<net::UserId> id) const {
    // A missing id counts as one of the other players.
    return id == app_.player.userId ? places_.seat : places_.otherPlayers;
}

}  // namespace vemora::dice
