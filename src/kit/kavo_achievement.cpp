/*
 * Shows a two-line tooltip beside a medal, over a light dim that takes the tap that closes it. The
 * constructor lays out the texts first, because the longer one sets the plate's width. addPlate()
 * then draws the plate behind them and creates pointer_, and placeBeside() moves that pointer
 * while it works out where the panel goes. These steps must keep their order.
 */
#include "kit/kavo_achievement.h"

#include <array>
#include <span>

#include "app/app.h"
#include "engine/engine.h"
#include "engine/shape.h"
#include "engine/text.h"
#include "kit/dialog_plate.h"
#include "kit/labels.h"

namespace vemora {
namespace {

// Indexed by the type from 0, so the order carries meaning: 0 to 16 are known.
constexpr std::array kindNames{
    "số trận thắng",  "số trận thua",   "số trận hòa", "số trận tham gia", "Chặt 2",      "Ăn gà",
    "Số thắng liêng", "Sập làng",       "Ù K",         "Thắng báo sâm",    "Cướp chương", "Tới trắng",
    "Đút 3 bích",     "Thắng 10 Át cụ", "Thắng sáp",   "Sám chi cuối",     "Ù tròn"};
constexpr std::array rankNames{"Chưa xếp hạng", "Lính mới", "Nghiệp dư", "Chuyên nghiệp", "Cao thủ", "Đại cao thủ"};

constexpr double panelHeight = 85;
constexpr double fontSize = 25;
constexpr double gap = 8;  ///< Between the medal and the plate, and the screen's edge and the plate.
constexpr double pointerSize = 12;

// Numbers outside the list give an empty string instead of reading past it. With ranks counted
// from 1, number 3 is names[2], "Nghiệp dư", while 0 and 7 give nothing.
std::string nameOf(std::span<const char* const> names, int number, int firstNumber) {
    const bool isKnown = number >= firstNumber && number < firstNumber + std::ssize(names);
    return isKnown ? names[number - firstNumber] : "";
}

}  // namespace

// Like every plate of the game: a shadow, the theme's ground with a gold trim, and a point towards the medal.
void kavo_achievement::addPlate(App& app, Group& panel, double width) {
    // The panel's origin is its left edge at mid-height.
    const Vec2 centre{width / 2, 0};
    const Size size{width, panelHeight};
    auto& plate = panel.add<Group>();
    plate.add<Rect>(
        {.size = size, .at = centre + Vec2(0, 4), .color = colors::black, .alpha = 0.45, .cornerRadius = 12});
    // A square turned by 45 degrees, of which the plate drawn over it leaves only the outer tip.
    // Its side is 12 * 1.4 = 16.8 and its half diagonal about 11.9, so the tip stands out by
    // nearly pointerSize.
    pointer_ = plate.add<Rect>({.size = {pointerSize * 1.4, pointerSize * 1.4},
                                .color = app.theme.backgroundColor,
                                .strokeWidth = 2,
                                .strokeColor = trimColor});
    pointer_->rotation = 45;
    plate.add<Rect>({.size = size,
                     .at = centre,
                     .color = app.theme.backgroundColor,
                     .cornerRadius = 12,
                     .strokeWidth = 2,
                     .strokeColor = trimColor});
    plate.add<Rect>({.size = {width - 16, 2},
                     .at = centre - Vec2(0, panelHeight / 2 - 6),
                     .color = colors::white,
                     .alpha = 0.15,
                     .cornerRadius = 1});
    plate.toBack();
}

// Under the medal, or over it where the screen ends, so that it covers neither the medal nor its row's texts.
Vec2 kavo_achievement::placeBeside(const Box& medal, double width) {
    const ScreenArea& area = screen();
    // The panel reaches 24 to the right of the medal's centre unless a screen edge pushes it back:
    // centre 500 and width 300 give left 224, and the pointer at 500 - 224 = 276. std::clamp needs
    // the panel to fit between the two gaps.
    const double left =
        std::clamp(medal.centre().x - width + pointerSize * 2, area.MINX + gap, area.MAXX - gap - width);
    const bool isBelow = medal.bottom + gap + panelHeight + pointerSize < area.MAXY;
    const double middle =
        isBelow ? medal.bottom + gap + pointerSize + panelHeight / 2 : medal.top - gap - pointerSize - panelHeight / 2;
    pointer_->setPosition({medal.centre().x - left, (isBelow ? -1 : 1) * panelHeight / 2});
    return {left, middle};
}

kavo_achievement::kavo_achievement(App& app, const Options& options) : Group(app.engine) {
    addDim(*this, lightDim).onTouch = [this](const Touch& touch) {
        if (touch.phase == TouchPhase::ended) remove();
        return true;
    };

    auto& panel = add<Group>();
    auto& kind = panel.add<Text>({.text = "Cao thủ " + nameOf(kindNames, options.type, 0),
                                  .size = fontSize,
                                  .at = {10, 10 - panelHeight / 2},
                                  .anchor = anchors::topLeft});
    auto& rank = panel.add<Text>({.text = "Cấp độ \"" + nameOf(rankNames, options.level, 1) + "\"",
                                  .size = fontSize,
                                  .at = {10, kind.bounds().bottom + 5},
                                  .anchor = anchors::topLeft});
    const double width = std::max(kind.width(), rank.width()) + 15;
    addPlate(app, panel, width);
    panel.setPosition(placeBeside(options.medal, width));
}

}  // namespace vemora
