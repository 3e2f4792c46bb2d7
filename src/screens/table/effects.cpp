/*
 * Plays the banners, badges, notices and flying chips above the whole table, all added under
 * root_. Chips and special banners go into a Flourish, which removes itself once it is empty.
 * Special banners and level-up badges first look for a free place through placeClear, then enter
 * their resting box in shown_, from which shownWithin answers. Pieces on show are held by weak
 * references, since most end themselves when their tweens do.
 */
#include "screens/table/effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "app/app.h"
#include "base/random.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/pictures.h"
#include "engine/shape.h"
#include "kit/chip_rain.h"
#include "kit/effects.h"
#include "rules/chips.h"
#include "screens/shared/turning_light.h"
#include "screens/table/chips.h"
#include "screens/table/seat/seat.h"

namespace vemora::table {
namespace {

constexpr int heapRadius = 50;
constexpr double heapTime = 1000;
constexpr int lastEndGameBanner = 2;
constexpr double specialTilt = -10;
/// Smaller, a badge or banner still reads; smaller still it would not.
constexpr std::array placeScales{1.0, 0.8, 0.65, 0.5};

Size scaled(Size size, double scale) {
    return {size.width * scale, size.height * scale};
}

/// `fractions` of `whole`.
Box partOf(const Box& whole, const Box& fractions) {
    // Fractions count from the left and top edges: 0.25 to 0.5 of a box from 100 to 300 gives 150
    // to 200.
    return {whole.left + whole.width() * fractions.left, whole.top + whole.height() * fractions.top,
            whole.left + whole.width() * fractions.right, whole.top + whole.height() * fractions.bottom};
}

/// What a picture takes once turned by `degrees`.
Size turned(Size size, double degrees) {
    // Either direction of tilt needs the same room, so the sign is dropped; the formula holds up
    // to a quarter turn. A picture of 200 by 100 at -10 degrees takes about 214 by 133.
    const double angle = std::abs(degrees) * std::numbers::pi / 180;
    return {size.width * std::cos(angle) + size.height * std::sin(angle),
            size.width * std::sin(angle) + size.height * std::cos(angle)};
}

}  // namespace

// Emptiness is checked on each frame, so whoever adds a flourish must fill it at once, or it is
// gone by the next check.
Flourish::Flourish(Engine& engine) : Group(engine) {
    everyFrame([this](double) {
        if (numChildren() == 0) remove();
    });
}

Flourish& Effects::addFlourish() {
    // Finished flourishes go first: they must not count towards the limit, and the front entry has
    // to be alive for the remove below.
    std::erase_if(flourishes_, [](const Weak<Flourish>& flourish) { return !flourish; });
    if (flourishes_.size() == mostFlourishes) {
        flourishes_.front()->remove();
        flourishes_.pop_front();
    }
    auto& flourish = root_.add<Flourish>();
    flourishes_.emplace_back(flourish);
    return flourish;
}

void Effects::initChipChangeUI(Money value, const Seat& user, std::optional<Vec2> target) {
    // The default heap is a square of 100 units round the centre of the table.
    initChipChangeUI(value, user, target, Box::around({CX, CY}, {2 * heapRadius, 2 * heapRadius}));
}

void Effects::initChipChangeUI(Money value, const Seat& user, std::optional<Vec2> target, const Box& heapBox) {
    auto& flight = addFlourish();
    const Vec2 middle = heapBox.centre();
    const int across = static_cast<int>(heapBox.width() / 2);
    const int down = static_cast<int>(heapBox.height() / 2);
    for (const Money chipValue : rules::eachChip(rules::convertBet2Chip(std::abs(value)))) {
        const Vec2 heap{middle.x - app_.random.between(-across, across), middle.y - app_.random.between(-down, down)};
        // Without a target the second tween ends where the first did, so the chip rests on the
        // heap until it is removed.
        const Vec2 end = target.value_or(heap);
        Image& chip = addChip(flight, app_, chipValue, user.centre);
        chip.tweenTo({.x = heap.x, .y = heap.y, .easing = Easing::inOutCubic});
        chip.tweenAndRemove({.x = end.x, .y = end.y, .delay = heapTime, .easing = Easing::inOutCubic});
    }
}

void Effects::initSpecialEffect(const std::string& type, Size size) {
    auto& flourish = addFlourish();
    // It stands for seconds and names the cards on the table: it keeps off them, over the felt.
    const Vec2 wanted{CX, CY - 100};
    const Size footprint = turned(size, specialTilt);
    // At full size this lets the banner's centre move up to 300 units sideways and 150 up or down
    // from where it is wanted.
    const Box felt = Box::around(wanted, {footprint.width + 600, footprint.height + 300});
    const auto [at, scale] = placeClear(footprint, wanted, felt);
    // Tied to the flourish, not to the banner, so the box is reported until the rain of chips has
    // ended too.
    shown_.emplace_back(flourish, Box::around(at, scaled(footprint, scale)));
    auto& banner =
        flourish.add<Image>({.picture = app_.assets.frame("extra", "efx_spec_" + type), .size = size, .at = at});
    banner.rotation = specialTilt;
    banner.setScale(scale);
    setEffect(banner, 3000);
    flourish.add<ChipRain>(app_, {.batches = 5, .y = CY});
}

void Effects::initEndGameEffect(int number) {
    // Returns before the removal below, so a number without a banner leaves the present one
    // standing.
    if (number > lastEndGameBanner) return;
    removeEndGameEffect();
    efxGroup_ = root_.add<Group>(Vec2{CX, CY});
    const ScreenArea& screen = root_.screen();
    efxGroup_->add<Rect>({.size = {screen.W, screen.H / 2 + 20}, .color = colors::black, .alpha = 0.7});

    auto& banner = efxGroup_->add<Group>();
    addTurningLight(banner, app_, {651, 651}, {});
    banner.add<Image>({.picture = app_.assets.find("button", "efx_" + std::to_string(number)), .size = {536, 520}});
    banner.tweenFrom({.scale = 5, .alpha = 0, .easing = Easing::inExpo});
}

void Effects::removeEndGameEffect() {
    remove(efxGroup_);
}

// The whole of `within` is searched at one scale before the next smaller one is tried, so a larger
// piece farther away wins over a smaller one close by. If nothing is free even at 0.5, the piece
// rests at `wanted` and may cover something.
std::pair<Vec2, double> Effects::placeClear(Size size, Vec2 wanted, const Box& within, const Fits& fits) {
    for (const double scale : placeScales) {
        if (const std::optional<Vec2> place = placeClear_(scaled(size, scale), wanted, within, fits))
            return {*place, scale};
    }
    return {wanted, placeScales.back()};
}

void Effects::showLevelUp(const Seat& seat, const std::vector<Seat*>& seated, std::optional<Vec2> at) {
    constexpr Size size{188, 74};
    const Vec2 above{CX, seat.avatarBox().top - 10 - size.height / 2};
    // Plainly nearer the seat's avatar than any other, or it reads as a neighbour's, or as nobody's between two.
    // Measured by its lettering, without the transparent margin round it.
    constexpr double nearer = 40;
    // Drawn smaller, the edge of its pixels blurs out by about one of the window's either way.
    constexpr double blur = 2;
    const Picture picture = app_.assets.frame("extra", "level_up");
    // The kept part still holds empty corners, which may lie nearest a seat: the rows that show tell.
    const std::vector<Box>& shown = root_.engine().pictures().shownRows(picture);
    // Both are measured to the round avatars as they show.
    const auto isTheSeats = [&seat, &seated, &picture, &shown](const Box& box) {
        const Box lettering = keptPart(picture, box);
        // Gives two distances from a seat's avatar: to the kept part of the picture, and to the
        // nearest row that shows. A picture without such rows uses the first for both, as the
        // second would stay infinite.
        const auto from = [&](const Seat& to) {
            double nearest = std::numeric_limits<double>::infinity();
            for (const Box& row : shown) nearest = std::min(nearest, to.distanceToAvatar(partOf(box, row)));
            const double kept = to.distanceToAvatar(lettering);
            return std::pair{kept, shown.empty() ? kept : nearest};
        };
        const auto [keptFromSeat, shownFromSeat] = from(seat);
        return std::ranges::all_of(seated, [&](const Seat* other) {
            // The seat may be in `seated` itself; compared with its own distance it would refuse
            // every place.
            if (other == &seat) return true;
            const auto [keptFromOther, shownFromOther] = from(*other);
            // Both distances must win. If the seat is 10 from the kept part and 12 from the
            // nearest row, any other seat must be more than 50 and 54 away.
            return keptFromSeat + nearer < keptFromOther && shownFromSeat + nearer + blur < shownFromOther;
        });
    };
    // `at` is tested at full size and dropped if it reads as another seat's. Either choice is just
    // a wish, which placeClear may still move or shrink.
    const Vec2 wanted = at && isTheSeats(Box::around(*at, size)) ? *at : above;
    const Box screen = root_.screen().box();
    const auto [place, scale] = placeClear(size, wanted, screen, isTheSeats);
    auto& badge = root_.add<Image>({.picture = picture, .size = size, .at = place});
    badge.setScale(scale);
    shown_.emplace_back(badge, Box::around(place, scaled(size, scale)));
    // The start is a tenth of the final scale, so a badge placed at 0.5 grows from 0.05.
    badge.tweenFrom({.y = seat.centre.y, .scale = 0.1 * scale, .alpha = 0, .time = 300, .easing = Easing::outBack});
    // The delay runs alongside the rise: 300 to grow, 500 at rest, then 300 to fade.
    badge.tweenAndRemove({.alpha = 0, .time = 300, .delay = 800});
}

void Effects::initTopNoti(const std::string& text) {
    const Box lane = noticeLane_();
    // Shrinks to a narrow lane but never grows: a lane of 263 gives 0.5, one of 600 gives 1.
    const double scale = std::min(1.0, lane.width() / topNoticeSize.width);
    // The one still up makes way, so that two never lie on each other.
    if (notice_) {
        // Its own drop and late fade are still pending and would compete with the quick fade.
        notice_->cancelTweens();
        notice_->tweenAndRemove({.alpha = 0, .time = 150});
    }
    auto& notice = root_.add<Group>(lane.centre());
    notice_ = notice;
    notice.add<Image>({.picture = app_.assets.frame("extra", "bg_noti"), .size = topNoticeSize});
    notice.add<Text>({.text = text, .size = smallFontSize, .at = {41, 0}});
    notice.setScale(scale);
    notice.tweenFrom({.y = notice.y - 100, .alpha = 0, .time = 200});
    notice.tweenAndRemove({.alpha = 0, .time = 400, .delay = 2000});
}

std::vector<Box> Effects::shownWithin(const Box& area) {
    std::erase_if(shown_, [](const auto& shown) { return !shown.first; });
    std::vector<Box> pieces;
    for (const auto& [node, box] : shown_) {
        // The whole box is handed back, not just the overlap, so it may extend beyond `area`.
        if (!box.intersection(area).isEmpty()) pieces.push_back(box);
    }
    return pieces;
}

}  // namespace vemora::table
