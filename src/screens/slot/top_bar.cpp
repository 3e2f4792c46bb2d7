#include "screens/slot/top_bar.h"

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

Vec2 topLeft(App& app) {
    return {app.engine.screen().MINX, app.engine.screen().MINY};
}

}  // namespace

TopBar::TopBar(App& app, Options options)
    : ControlBar(app, "slot_hudBar", Box::at(topLeft(app), {app.engine.screen().W, barHeight}),
                 topLeft(app) + Vec2{0, rowOffset}) {
    addControl("slot_btn_back", {88, 76}, std::move(options.onBack));
    btnMode_ = addControl(offerTrial, {184, 78}, std::move(options.onSwitchMode));
    chipValue_ = addAmount("slot_icon_ruvo", {68, 66}, options.balance);
    jackpotValue_ = addAmount("slot_icon_hu", {68, 72}, options.jackpot);
    addControl("slot_btn_user_history", {88, 86}, std::move(options.onMyHistory));
    addControl("slot_btn_jackpot_history", {88, 86}, std::move(options.onJackpotHistory));
    trialGroup_ = addTrialBanner();
    showMode(false);
}

void TopBar::showMode(bool isTrial) {
    btnMode_->setPicture(app_.assets.getImageFromFrameAndIndex(isTrial ? offerReal : offerTrial));
    trialGroup_->isVisible = isTrial;
}

CountUpText& TopBar::addAmount(std::string_view icon, Size iconSize, Money amount) {
    const Box plate = addPlate("slot_layout_tienslot", {290, 58}).bounds();
    add<Image>({.picture = app_.assets.getImageFromFrameAndIndex(icon),
                .size = iconSize,
                .at = {plate.left - 10, plate.centre().y},
                .anchor = anchors::left});
    return add<CountUpText>(app_, {.value = amount,
                                   .font = fontStyle,
                                   .size = smallFontSize,
                                   .at = {plate.right - 20, plate.centre().y},
                                   .anchor = anchors::right,
                                   .fitWidth = 200});
}

Group& TopBar::addTrialBanner() {
    auto& banner = add<Group>(Vec2{CX, screen().MINY + barHeight});
    const auto& label = banner.add<Text>(
        {.text = "Chế độ chơi thử", .font = fontStyleBold, .size = smallFontSize, .color = app_.theme.mainTextColor});
    banner
        .add<Rect>({.size = {label.width() + 40, label.height() + 20},
                    .color = colors::black,
                    .alpha = 0.8,
                    .cornerRadius = 13})
        .toBack();
    return banner;
}

}  // namespace vemora::slot
