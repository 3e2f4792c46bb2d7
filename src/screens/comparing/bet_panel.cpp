/*
 * Lets the player pick an amount with a slider and reports it through onClosed once the panel has
 * folded away. The constructor looks for a place that leaves the seats showing, fills in the
 * starting amount and unfolds the panel upwards from its lower edge. Each move of the slider is
 * turned into a multiple of minBet and kept in amount_, which the button hands over; a touch on
 * the dim hands over nothing.
 */
#include "screens/comparing/bet_panel.h"

#include <algorithm>
#include <array>

#include "app/app.h"
#include "base/amounts.h"
#include "engine/shape.h"
#include "kit/dialog_plate.h"
#include "kit/kavo_button.h"
#include "kit/skins.h"
#include "screens/table/footprint.h"

namespace vemora::comparing {
namespace {

constexpr Size panelSize{216, 557};
constexpr Size boxSize{174, 43};
constexpr Vec2 boxPlace{0, -200};
constexpr Vec2 sliderPlace{0, 30};
constexpr double foldTime = 350;
constexpr double foldedScale = 0.1;
constexpr Money sliderTop = 100;
constexpr Money mostRungs = 100;

int sliderValueOf(Money amount, Money maxBet) {
    // A bet of 250 with a maximum of 1000 gives 25. Without a positive maximum the result is 0,
    // which also avoids a division by zero.
    return maxBet > 0 ? static_cast<int>(std::clamp<Money>(amount, 0, maxBet) * sliderTop / maxBet) : 0;
}

}  // namespace

BetPanel::BetPanel(App& app, Options options) : Group(app.engine), options_(std::move(options)) {
    // Over the players at the side, whose places it takes: a light dim shows that it is on top.
    addDim(*this, lightDim).onTap([this] { close(std::nullopt); });

    const auto [at, scale] = place();
    panel_ = add<Group>(at);
    panel_->setScale(scale);
    // Swallowing keeps a touch on the panel from reaching the dim behind it, which would close it.
    panel_->add<Image>({.picture = app.assets.frame("layout", "set_bet_bkg"), .size = panelSize}).swallowTouches();
    panel_->add<Image>({.picture = app.assets.frame("frame", "set_bet_textfield"), .size = boxSize, .at = boxPlace});
    amountText_ = panel_->add<Text>({.size = 20, .at = boxPlace, .fitWidth = boxSize.width - 20});
    // Must run before the slider is made, which reads amount_; it also gives the button a valid
    // amount if the slider is never moved.
    showAmount(options_.bet == 0 ? options_.minBet : options_.bet);
    addVerticalSlider(*panel_, app, sliderPlace, sliderValueOf(amount_, options_.maxBet),
                      [this](int value) { showAmount(rungAt(value)); });
    // Added to the whole group rather than to panel_, so it neither shrinks nor folds with the
    // panel.
    addButton(*this, app, "Xong", options_.button.centre(), [this] { close(amount_); });

    const double bottom = at.y + panelSize.height * scale / 2;
    panel_->tweenFrom({.y = bottom, .scale = foldedScale, .alpha = 0, .time = foldTime, .easing = Easing::inCubic});
}

std::pair<Vec2, double> BetPanel::place() const {
    constexpr double gap = 10;
    const Box& button = options_.button;
    const Vec2 wanted{button.right - panelSize.width / 2, button.top - gap - panelSize.height / 2};
    const ScreenArea& area = screen();
    const Box within{area.MINX + gap, area.MINY + gap, area.MAXX - gap, button.top - gap};
    constexpr std::array scales{1.0, 0.85, 0.7};
    // The largest scale that finds a clear place wins. Each try starts with its lower edge the
    // same gap above the button, so a smaller panel has a lower centre. If none fits, the panel
    // stands at full size and may cover seats.
    for (const double scale : scales) {
        const Size size{panelSize.width * scale, panelSize.height * scale};
        const Vec2 foot{wanted.x, button.top - gap - size.height / 2};
        if (const auto at = table::nearestClearPlace(within, size, foot, options_.keepClear, 5)) return {*at, scale};
    }
    return {wanted, 1};
}

Money BetPanel::rungAt(int sliderValue) const {
    if (options_.minBet <= 0) return 0;
    // With minBet 100 and maxBet 1000 there are 10 rungs: slider value 25 gives (250 + 99) / 100 =
    // 3, so 300. Rounding up and the floor of 1 make value 0 give 100. Beyond 100 rungs the top is
    // 100 times minBet, not maxBet.
    const Money rungs = std::min(options_.maxBet / options_.minBet, mostRungs);
    return options_.minBet * std::max<Money>((sliderValue * rungs + sliderTop - 1) / sliderTop, 1);
}

void BetPanel::showAmount(Money amount) {
    amount_ = amount;
    amountText_->setText(groupThousands(amount));
}

void BetPanel::close(std::optional<Money> amount) {
    // Button and dim stay touchable during the fold, so the first call decides and later ones are
    // dropped.
    if (std::exchange(isClosing_, true)) return;
    panel_->cancelTweens();
    panel_->tweenTo(
        {.scale = foldedScale, .alpha = 0, .time = foldTime, .easing = Easing::outCubic, .onComplete = [this, amount] {
             remove();
             options_.onClosed(amount);
         }});
}

}  // namespace vemora::comparing
