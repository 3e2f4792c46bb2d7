#include "screens/comparing/hand_layout.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/app.h"

namespace vemora::comparing {
namespace {

constexpr Size digitSize{50, 50};
constexpr double digitPitch = 40;
constexpr int highestPlainPoint = 7;
constexpr Size bannerSize{224, 60};
constexpr double gap = 10;
/// The label stands under the cards, where it hides none of them.
constexpr double labelGap = 4;
constexpr double labelDepth = labelGap + digitSize.height;

Vec2 shownHandCorner(const table::Seat& seat, Size row) {
    const Box avatar = seat.avatarBox();
    // Beside the avatar, clear of the seat's result; at the bottom corners, above it.
    const double onTheLeft = seat.centre.x - resultReach - row.width;
    const double onTheRight = seat.centre.x + resultReach;
    const double centred = seat.centre.x - row.width / 2;
    const double raised = avatar.top - gap / 2 - labelDepth - row.height;
    const double belowLabels = seat.centre.y + 15;
    switch (seat.pos) {
        case 1: return {centred, avatar.top - gap - labelDepth - row.height};
        // High enough for its label to stay clear of the seat below it, low enough for that of the seat above.
        case 2: return {onTheLeft, avatar.top - 20};
        case 4: return {onTheRight, CY + 70 - row.height / 2};
        case 5: return {avatar.left - gap - row.width, raised};
        case 6: return {onTheLeft, belowLabels};
        case 8: return {onTheRight, belowLabels};
        case 9: return {avatar.right + gap, raised};
        default: return {centred, avatar.bottom + 20};
    }
}

void addDigits(Group& label, App& app, int point) {
    const char* set = point > highestPlainPoint ? "" : "_2";
    double left = 0;
    for (const char digit : std::to_string(point)) {
        label.add<Image>({.picture = app.assets.find("button", fmt::format("char_{}{}", digit, set)),
                          .size = digitSize,
                          .at = {left, 0},
                          .anchor = anchors::topLeft});
        left += digitPitch;
    }
}

}  // namespace

HandLayout::HandLayout(const table::Seat& seat, Size card, std::size_t count)
    : card_(card),
      width_(card_.width * static_cast<double>(count + 1) / 2),
      corner_(shownHandCorner(seat, {width_, card_.height})) {}

Vec2 HandLayout::place(std::size_t index) const {
    return corner_ + Vec2{card_.width * static_cast<double>(index + 1) / 2, card_.height / 2};
}

Group& HandLayout::initPoint(Group& parent, App& app, rules::HandValue value) const {
    auto& label = parent.add<Group>(corner_ + Vec2{card_.width / 2, card_.height + labelGap});
    if (const std::string_view name = rules::nameOf(value.type); name.empty()) {
        addDigits(label, app, value.point);
    } else {
        // No wider than the hand that it names, so that it reaches neither the seat's result nor the next hand.
        const double width = std::min(bannerSize.width, width_);
        label.add<Image>({.picture = app.assets.find("button", fmt::format("efx_{}", name)),
                          .size = {width, bannerSize.height * width / bannerSize.width},
                          .at = {(width_ - card_.width) / 2, 0},
                          .anchor = anchors::top});
    }
    return label;
}

}  // namespace vemora::comparing
