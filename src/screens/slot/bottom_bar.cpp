/*
 * Fills the slot's bottom bar from left to right and keeps its figures current. The constructor
 * takes places from the base class's moving cursor, so the order of its calls is the order on
 * screen. It keeps weak references to the texts that updateBetValue and showWin rewrite later.
 */
#include "screens/slot/bottom_bar.h"

#include <fmt/format.h>

#include "app/app.h"
#include "base/amounts.h"
#include "engine/engine.h"
#include "kit/kavo_button.h"
#include "screens/slot/popups.h"

namespace vemora::slot {
namespace {

constexpr double barHeight = 138;
constexpr double controlHeight = 86;
/// The row is so full that it gives up part of its first gap.
constexpr Vec2 rowOffset{-12, 82};

// A free function, because the base class needs the result before this object's own members exist.
Vec2 topLeft(App& app) {
    return {app.engine.screen().MINX, app.engine.screen().MAXY - barHeight};
}

}  // namespace

BottomBar::BottomBar(App& app, Options options)
    : ControlBar(app, "slot_bottomBar", Box::at(topLeft(app), {app.engine.screen().W, barHeight}),
                 topLeft(app) + rowOffset),
      bet_(options.bet) {
    addControl("slot_btn_help", {66, controlHeight}, std::move(options.onHelp));
    lineValue_ = addValue(addControl("slot_bgLine", {116, controlHeight}, std::move(options.onLines)));
    addValue(addPlate("slot_bgBet", {140, controlHeight}), formatValue(bet_, shortAmountLimit));
    totalValue_ = addValue(addPlate("slot_bgAll", {226, controlHeight}));
    winValue_ = addValue(addPlate("slot_bgWin", {226, controlHeight}), "0");
    // Copies onSpin, which the spin button takes by move below; the move must stay last.
    autoSpin_ = add<AutoSpinSwitch>(app, nextPlace(AutoSpinSwitch::standardSize.width), options.onSpin);

    // Raised 30 above the row, which is why controlsTop leaves this button out.
    const Vec2 spinAt = nextPlace(spinButtonSize.width) - Vec2{0, 30};
    addSpinButton(*this, app, spinAt, std::move(options.onSpin));
    freeSpinValue_ =
        add<Text>({.size = smallFontSize - 10, .at = spinAt + Vec2{0, 4}, .color = colors::black, .fitWidth = 150});
}

double BottomBar::controlsTop() const {
    // The row's centre less half a control: 82 - 43 puts it 39 below the bar's top.
    return topLeft(app_).y + rowOffset.y - controlHeight / 2;
}

void BottomBar::updateBetValue(int lines, int freeSpins) {
    lineValue_->setText(std::to_string(lines));
    // The stake is for one line, so a bet of 100 on 20 lines shows a total of 2000.
    totalValue_->setText(formatValue(bet_ * lines));
    freeSpinValue_->setText(fmt::format("Miễn Phí x{}", freeSpins));
    freeSpinValue_->isVisible = freeSpins > 0;
}

void BottomBar::showWin(Money amount) {
    winValue_->setText(formatValue(amount));
}

Text& BottomBar::addValue(const Node& plate, std::string text) {
    // The text belongs to the bar, not the plate, so it is placed from the plate's position. A
    // plate 140 wide leaves 116 for the text.
    return add<Text>({.text = std::move(text),
                      .size = smallFontSize,
                      .at = plate.position() + Vec2{0, 20},
                      .fitWidth = plate.width() - 24});
}

}  // namespace vemora::slot
