/*
 * Works out how large a win is against its stake and shows it as chips, a banner or a picture.
 */
#include "screens/shared/win_display.h"

#include "base/amounts.h"
#include "engine/image.h"
#include "kit/chip_rain.h"
#include "kit/effects.h"

namespace vemora {
namespace {

constexpr Money bigWinMultiplier = 80;
constexpr double bannerFadeTime = 200;

}  // namespace

Money SpinWin::multiplier() const {
    if (amount <= 0) return 0;
    // The division drops the remainder: 250 won on a stake of 100 gives 2 + 1 = 3. A win is thus
    // big from 79 whole stakes.
    return stake > 0 ? amount / stake + 1 : 1;
}

bool SpinWin::isBig() const {
    return multiplier() >= bigWinMultiplier;
}

ChipRain& initChipEffect(Group& layer, App& app, const SpinWin& win) {
    // The cap is applied before the cast, so a huge multiplier cannot overflow the int.
    return layer.add<ChipRain>(app,
                               {.batches = static_cast<int>(std::min<Money>(win.multiplier(), ChipRain::maxBatches))});
}

Group* setupChipChangeUI(Group& layer, App& app, Money amount, double stayTime, double y) {
    if (amount <= 0) return nullptr;
    Group& banner = initRewardNoti(layer, app, formatValue(amount, fullAmountLimit));
    banner.setPosition({CX - banner.width() / 2, y});
    setEffectGroup(banner, stayTime);
    return &banner;
}

void makeWayForToast(Weak<Group>& banner) {
    if (!banner) return;
    // Drops the tweens in progress first; afterwards it would cancel the new fade as well.
    banner->cancelTweens();
    banner->tweenAndRemove({.alpha = 0, .time = bannerFadeTime});
}

void initBigWinEfx(Group& layer, Picture picture, Size size, Vec2 at) {
    setEffect(layer.add<Image>({.picture = std::move(picture), .size = size, .at = at}), winEffectTime);
}

}  // namespace vemora
