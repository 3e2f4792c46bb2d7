/*
 * Lays out the bar along the top edge: back, play mode, two amounts and two histories, each button
 * tied to a callback from the options. The widths of the amounts are worked out first, from what
 * the screen leaves beside the buttons. Later changes go through showMode and the two amount texts
 * that the bar hands out.
 */
#include "screens/slot/top_bar.h"

#include <algorithm>

#include "app/app.h"
#include "engine/engine.h"
#include "engine/shape.h"
#include "kit/kavo_button.h"

namespace vemora::slot {
namespace {

constexpr double barHeight = 108;
constexpr double rowOffset = 50;
constexpr auto offerTrial = "slot_btn_choithu";
constexpr auto offerReal = "slot_btn_choithat_2";
constexpr Size backSize{88, 76}, modeSize{184, 78}, historySize{88, 86};
constexpr double widestPlate = 290;
/// The launcher's disc and a little room beside it, at the row's right end.
constexpr double launcherRoom = 122;
constexpr double launcherFromEdge = 60;

Vec2 topLeft(App& app) {
    return {app.engine.screen().MINX, app.engine.screen().MINY};
}

}  // namespace

TopBar::TopBar(App& app, Options options)
    : ControlBar(app, "slot_hudBar", Box::at(topLeft(app), {app.engine.screen().W, barHeight}),
                 topLeft(app) + Vec2{0, rowOffset}) {
    // The two amounts narrow on a narrow screen, so that the row leaves the launcher's lane free.
    const double buttons = backSize.width + modeSize.width + 2 * historySize.width;
    // The buttons take 88 + 184 + 2 * 88 = 448. Assuming a gap of 10, a screen 1280 wide leaves
    // (1280 - 122 - 448 - 60) / 2 = 325, which is cut to 290, while one 1100 wide gives 235.
    const double plate = std::min(widestPlate, (screen().W - launcherRoom - buttons - 6 * gap()) / 2);
    addControl("slot_btn_back", backSize, std::move(options.onBack));
    btnMode_ = addControl(offerTrial, modeSize, std::move(options.onSwitchMode));
    chipValue_ = addAmount("slot_icon_ruvo", {68, 66}, options.balance, plate);
    jackpotValue_ = addAmount("slot_icon_hu", {68, 72}, options.jackpot, plate);
    addControl("slot_btn_user_history", historySize, std::move(options.onMyHistory));
    addControl("slot_btn_jackpot_history", historySize, std::move(options.onJackpotHistory));
    trialGroup_ = addTrialBanner();
    // The bar starts in real play. This comes last because it needs both the mode button and the
    // banner.
    showMode(false);
}

void TopBar::showMode(bool isTrial) {
    btnMode_->setPicture(app_.assets.getImageFromFrameAndIndex(isTrial ? offerReal : offerTrial));
    trialGroup_->isVisible = isTrial;
}

// Static, so that the scene can reserve the lane before the bar exists. It uses the row's own
// offset, which keeps the launcher level with the controls.
Vec2 TopBar::launcherLane(const ScreenArea& screen) {
    return {screen.MAXX - launcherFromEdge, screen.MINY + rowOffset};
}

CountUpText& TopBar::addAmount(std::string_view icon, Size iconSize, Money amount, double width) {
    // The icon sticks out 10 to the left of the plate, and the number ends 20 before its right
    // edge.
    const Box plate = addPlate("slot_layout_tienslot", {width, 58}).bounds();
    add<Image>({.picture = app_.assets.getImageFromFrameAndIndex(icon),
                .size = iconSize,
                .at = {plate.left - 10, plate.centre().y},
                .anchor = anchors::left});
    // The number grows leftwards from its right end. On a plate of 290 it may be 200 wide and so
    // starts at 70 at the earliest, 12 clear of the icon, which ends at 58.
    return add<CountUpText>(app_, {.value = amount,
                                   .font = fontStyle,
                                   .size = smallFontSize,
                                   .at = {plate.right - 20, plate.centre().y},
                                   .anchor = anchors::right,
                                   .fitWidth = width - 90});
}

Group& TopBar::addTrialBanner() {
    // Centred on the bar's lower edge, so the banner hangs half over the play area.
    auto& banner = add<Group>(Vec2{CX, screen().MINY + barHeight});
    const auto& label = banner.add<Text>(
        {.text = "Chế độ chơi thử", .font = fontStyleBold, .size = smallFontSize, .color = app_.theme.mainTextColor});
    // The backing is measured from the label, with 20 spare on either side and 10 above and below.
    // It can therefore only be added after the label, and is then moved behind it.
    banner
        .add<Rect>({.size = {label.width() + 40, label.height() + 20},
                    .color = colors::black,
                    .alpha = 0.8,
                    .cornerRadius = 13})
        .toBack();
    return banner;
}

}  // namespace vemora::slot
