#include "screens/table/effects.h"

#include "app/app.h"
#include "base/random.h"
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

}  // namespace

Flourish::Flourish(Engine& engine) : Group(engine) {
    everyFrame([this](double) {
        if (numChildren() == 0) remove();
    });
}

void Effects::initChipChangeUI(Money value, const Seat& user, std::optional<Vec2> target) {
    initChipChangeUI(value, user, target, Box::around({CX, CY}, {2 * heapRadius, 2 * heapRadius}));
}

void Effects::initChipChangeUI(Money value, const Seat& user, std::optional<Vec2> target, const Box& heapBox) {
    auto& flight = root_.add<Flourish>();
    const Vec2 middle = heapBox.centre();
    const int across = static_cast<int>(heapBox.width() / 2);
    const int down = static_cast<int>(heapBox.height() / 2);
    for (const Money chipValue : rules::eachChip(rules::convertBet2Chip(std::abs(value)))) {
        const Vec2 heap{middle.x - app_.random.between(-across, across), middle.y - app_.random.between(-down, down)};
        const Vec2 end = target.value_or(heap);
        Image& chip = addChip(flight, app_, chipValue, user.centre);
        chip.tweenTo({.x = heap.x, .y = heap.y, .easing = Easing::inOutCubic});
        chip.tweenAndRemove({.x = end.x, .y = end.y, .delay = heapTime, .easing = Easing::inOutCubic});
    }
}

void Effects::initSpecialEffect(const std::string& type, Size size) {
    auto& flourish = root_.add<Flourish>();
    const Vec2 at{CX, CY - 100};
    shown_.emplace_back(flourish, Box::around(at, size));
    auto& banner =
        flourish.add<Image>({.picture = app_.assets.frame("extra", "efx_spec_" + type), .size = size, .at = at});
    banner.rotation = -10;
    setEffect(banner, 3000);
    flourish.add<ChipRain>(app_, {.batches = 5, .y = CY});
}

void Effects::initEndGameEffect(int number) {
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

void Effects::showLevelUp(const Seat& seat, std::optional<Vec2> at) {
    constexpr Size size{188, 74};
    const Vec2 place = placeClear_(size, at.value_or(Vec2{CX, seat.avatarBox().top - 10 - size.height / 2}));
    auto& badge = root_.add<Image>({.picture = app_.assets.frame("extra", "level_up"), .size = size, .at = place});
    shown_.emplace_back(badge, Box::around(place, size));
    badge.tweenFrom({.y = seat.centre.y, .scale = 0.1, .alpha = 0, .time = 300, .easing = Easing::outBack});
    badge.tweenAndRemove({.alpha = 0, .time = 300, .delay = 800});
}

void Effects::initTopNoti(const std::string& text) {
    const Box lane = noticeLane_();
    const double scale = std::min(1.0, lane.width() / topNoticeSize.width);
    // The one still up makes way, so that two never lie on each other.
    if (notice_) {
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
        if (!box.intersection(area).isEmpty()) pieces.push_back(box);
    }
    return pieces;
}

}  // namespace vemora::table
