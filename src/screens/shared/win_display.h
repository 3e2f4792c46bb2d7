#pragma once

#include <string>

#include "base/money.h"
#include "base/weak.h"
#include "engine/group.h"
#include "engine/picture.h"

namespace vemora {

class App;
class ChipRain;

/// The machines write amounts in full below this.
inline constexpr Money fullAmountLimit = 1'000'000'000;
/// The centre line of a win's banner.
inline constexpr double winBannerY = CY + 200;
/// How long a win's picture stays before it fades.
inline constexpr double winEffectTime = 2000;

/// What a spin of the slot machine or of mini poker has won.
struct SpinWin {
    Money amount = 0;
    Money stake = 0;

    /// 0 without a win, otherwise 1 more than the whole stakes won. An unknown stake gives 1.
    Money multiplier() const;
    bool isBig() const;
};

// `layer` must lie at the stage's origin. All of these remove themselves.

/// One burst of chips for each step of the multiplier.
ChipRain& initChipEffect(Group& layer, App& app, const SpinWin& win);
/// The banner with the amount; nothing without a win.
Group* setupChipChangeUI(Group& layer, App& app, Money amount, double stayTime, double y = winBannerY);
/// Toasts appear where the banner of a win stands, so the banner fades out before its time.
void makeWayForToast(Weak<Group>& banner);
/// The picture of a big win or a jackpot, in the middle of the screen unless told otherwise.
void initBigWinEfx(Group& layer, Picture picture, Size size, Vec2 at = {CX, CY});

}  // namespace vemora
