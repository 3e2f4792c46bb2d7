#include "screens/minigames/minigame_spin.h"

#include <cmath>

#include "app/app.h"
#include "base/amounts.h"
#include "base/random.h"
#include "engine/image.h"
#include "kit/effects.h"
#include "kit/kavo_button.h"
#include "net/velt_client.h"
#include "screens/shared/spin_history.h"
#include "screens/shared/win_display.h"

namespace vemora::minigames {
namespace {

constexpr Money price = 5000;
constexpr double elementScale = 1.3;
constexpr double pressedScale = 0.9;
constexpr double rimRadius = 261;
/// From the wheel's middle to the outer edge of its rim's lights.
constexpr double rimReach = 340;
constexpr double plateGap = 6;
/// How far below the hub's middle its "QUAY" reaches.
constexpr double hubLabelDepth = 20 * elementScale;
constexpr Size bannerSize{580, 53};
/// The win banner hangs from the rim's lights, below the prizes of the lowest segments and the jackpot picture. The
/// design area's height leaves room for it under the wheel.
constexpr double bannerY = CY + rimReach + bannerSize.height / 2;
static_assert(bannerY + bannerSize.height / 2 <= designSize.height);

constexpr double outerSegment = 30;
constexpr double innerSegment = 45;
constexpr double outerTime = 5000;
constexpr double innerTime = 5300;
/// Less than half a segment, so that the pointer stays on the prize while a wheel settles.
constexpr int maxOvershoot = 10;

/// The angle, `turns` on from the wheel's present turn, at which a segment (from 1) is under the pointer.
double restingAngle(const Node& wheel, int turns, int segment, double segmentAngle) {
    return 360 * (std::floor(wheel.rotation / 360) + turns) - segmentAngle * (segment - 1);
}

}  // namespace

minigame_spin::minigame_spin(App& app) : MiniGamePanel(app) {
    initGUI();
    scope() += app.client.addRequestListener(net::onLuckySpinRequestDone,
                                             [this](auto result, const auto& reply, const auto& resultSpin) {
                                                 if (onRequestDone(result, reply, resultSpin.has_value()))
                                                     spin(*resultSpin);
                                             });
    subscribe();
}

void minigame_spin::initGUI() {
    rim_ = addLayer("spin_0");
    outerWheel_ = addLayer("spin_1r");
    innerWheel_ = addLayer("spin_2r");
    highlight_ = addLayer("spin_3");
    highlight_->isVisible = false;
    addHub();

    const auto addCornerButton = [this](std::string_view frame, double offset, std::function<void()> onRelease) {
        add<kavo_button>(app_, {.defaultSrc = app_.assets.frame("lucky_spin", frame),
                                .size = {70, 70},
                                .at = {CX + rimRadius + 40, CY + offset},
                                .overScale = pressedScale,
                                .onRelease = std::move(onRelease)})
            .setScale(elementScale);
    };
    addCornerButton("spin_x", -rimRadius, [this] { close(); });
    addCornerButton("spin_h", rimRadius, [this] { initHistory(); });

    btnSpinValue_ = add<Text>(
        {.text = groupThousands(price), .font = fontStyleBold, .size = smallFontSize - 10, .at = {CX - 20, CY - 40}});
    btnSpinValue_->setScale(elementScale);
    showPrice();

    // Beyond the rim, between the two corner buttons, where it hides no prize of either ring; and over the picture of
    // a jackpot, which would hide the amount.
    addCelebrationLayer();
    Image& plate = addLayer("spin_4");
    plate.x += rimReach + plateGap - (keptPart(plate.picture(), plate.bounds()).left - plate.x);
    addJackpotLabel(
        {.size = smallFontSize, .at = {plate.x + 29, plate.y}, .color = Color::rgb(150, 60, 0), .fitWidth = 190});
}

Image& minigame_spin::addLayer(std::string_view frame) {
    auto& layer = add<Image>({.picture = app_.assets.frame("lucky_spin", frame), .at = {CX, CY}});
    layer.setScale(elementScale);
    return layer;
}

/// Unlike a button, the hub fires even when the finger has slid off it.
void minigame_spin::addHub() {
    Image& hub = addLayer("spin_5r");
    hub.onTouch = [this, &hub](const Touch& touch) {
        if (touch.phase == TouchPhase::began) hub.takeFocus(touch);
        hub.color = Color::gray(hub.hasFocus(touch) && !touch.isOver() ? 0.9 : 1);
        if (touch.phase == TouchPhase::ended) startMatch();
        return true;
    };
}

void minigame_spin::showPrice() {
    btnSpinValue_->color = app_.player.gold < price ? Color::rgb(200, 0, 0) : colors::white;
}

void minigame_spin::send(net::MiniGameAction action) {
    app_.client.luckySpinRequest(action);
}

HistoryList minigame_spin::myHistory(const std::vector<net::SpinHistoryEntry>& spins) const {
    HistoryList list{
        {{"ID", 110, Align::left}, {"Thời gian", 240, Align::left}, {"Ruvo thắng", 270}, {"Xu thắng", 280}}, {}};
    for (const auto& spin : spins) {
        list.rows.push_back(
            {spin.id, spin.time, formatValue(spin.gold, fullAmountLimit), formatValue(spin.koin, fullAmountLimit)});
    }
    return list;
}

void minigame_spin::spin(const net::LuckyWheelResult& resultSpin) {
    holdBalances({.gold = resultSpin.gold, .koin = resultSpin.koin});
    highlight_->isVisible = false;
    const int turns = app_.random.between(7, 9);
    const double outerTarget = restingAngle(*outerWheel_, turns + 2, resultSpin.largFace, outerSegment);
    const double innerTarget = restingAngle(*innerWheel_, -turns, resultSpin.smallFace, innerSegment);

    rim_->cancelTweens();
    rim_->tweenTo({.rotation = -outerTarget, .time = outerTime, .easing = Easing::inOutCubic});
    turn(*outerWheel_, outerTarget, outerTime);
    turn(*innerWheel_, innerTarget, innerTime, [this, resultSpin] { result(resultSpin); });
}

/// The wheel misses its target by a little, then settles on it.
void minigame_spin::turn(Node& wheel, double target, double time, std::function<void()> onRest) {
    const auto settle = [&wheel, target, onRest] { wheel.tweenTo({.rotation = target, .onComplete = onRest}); };
    wheel.cancelTweens();
    wheel.tweenTo({.rotation = target + app_.random.between(-maxOvershoot, maxOvershoot),
                   .time = time,
                   .easing = Easing::inOutCubic,
                   .onComplete = settle});
}

void minigame_spin::result(const net::LuckyWheelResult& resultSpin) {
    payOut();

    highlight_->isVisible = true;
    highlight_->alpha = 0;
    highlight_->tweenTo({.alpha = 1});
    showPrice();
    setupChipChangeUI(resultSpin);
    // Below the hub's label, and above the banner, which is drawn over its foot.
    constexpr double gap = 6;
    if (resultSpin.isWinJackpot)
        showWinPicture("slot_efx_nohu", {CX, CY + hubLabelDepth + gap + winPictureSize.height / 2});
    if (!closeIfAsked()) endSpin();
}

void minigame_spin::setupChipChangeUI(const net::LuckyWheelResult& resultSpin) {
    if (resultSpin.winGolds < 1 && resultSpin.winChips < 1) return;
    auto& banner = add<Group>(Vec2{CX, bannerY});

    double left = 0;
    const auto append = [&left](Node& piece, double gap) {
        piece.setLeft(left);
        left = piece.bounds().right + gap;
    };
    for (const auto& [icon, amount] : {std::pair{"_chip", resultSpin.winChips}, {"_gold", resultSpin.winGolds}}) {
        if (amount < 1) continue;
        append(banner.add<Image>({.picture = app_.assets.frame("extra", icon), .size = {68, 66}}), 8);
        append(banner.add<Text>({.text = formatValue(amount, fullAmountLimit), .size = smallFontSize, .fitWidth = 180}),
               36);
    }
    const double middle = banner.localBounds().centre().x;
    for (Node* piece : banner.children()) piece->x -= middle;

    banner.add<Image>({.picture = app_.assets.frame("layout", "layout_taisan"), .size = bannerSize}).toBack();
    setEffectGroup(banner, winEffectTime);
    keepWinBanner(&banner);
}

}  // namespace vemora::minigames
