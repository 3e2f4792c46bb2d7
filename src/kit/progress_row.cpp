/*
 * Builds one list row in its constructor: icon, bar with description and count, rewards, then a
 * button or a tick. The columns follow each other from the left, except the button, which is
 * measured from the right edge; the reward's number is fitted into what lies between. Each row
 * finds its own place from its index, so the rows of a list must share one layout. `addAction`
 * moves the caller's function out of the options, so nothing may use it afterwards.
 */
#include "kit/progress_row.h"

#include "app/app.h"
#include "base/amounts.h"
#include "kit/kavo_button.h"
#include "kit/labels.h"

namespace vemora {
namespace {

constexpr double gap = 14;
constexpr double fillInset = 3;
constexpr Size currencySize{33, 33};

}  // namespace

double progressRatio(std::int64_t actual, std::int64_t target) {
    // Converted before dividing, or 3 of 4 would give 0 instead of 0.75.
    return target > 0 ? static_cast<double>(actual) / static_cast<double>(target) : 0;
}

// Row 3 of the wide layout lies at 3 * 118 = 354.
ProgressRow::ProgressRow(App& app, Options options) : Group(app.engine, {0, options.index * options.layout.height}) {
    const Layout& layout = options.layout;
    const double middle = layout.height / 2;
    // A wide list has room to spare at both ends.
    const double margin = std::max(0.0, (options.width - 1000) / 4) + 4;
    // Row 0 has no row above to be parted from. The margin is 4 up to a width of 1000, and 104 at
    // 1400.
    if (options.index > 0) addRule(*this, {margin, 0}, {options.width - 2 * margin, 2});

    add<Image>({.picture = options.icon,
                .size = {layout.iconSize, layout.iconSize},
                .at = {margin, middle},
                .anchor = anchors::left});
    const Vec2 barStart{margin + layout.iconSize + gap, middle + 19};
    addProgress(app, options, barStart);

    const double buttonLeft = options.width - margin - kavo_button::standardSize.width;
    const double rewardLeft = barStart.x + layout.bar.width + gap * 2;
    // Without gold this line is level with the bar. With gold it moves above the middle and gold
    // takes its place: in the wide layout, at 40 and 78.
    addReward(app, "_chip", options.koin, {rewardLeft, options.gold == 0 ? barStart.y : middle - 19}, buttonLeft);
    if (options.gold != 0) addReward(app, "_gold", options.gold, {rewardLeft, barStart.y}, buttonLeft);
    addAction(app, options, {buttonLeft + kavo_button::standardSize.width / 2, middle});
}

void ProgressRow::addProgress(App& app, const Options& options, Vec2 barStart) {
    const Size bar = options.layout.bar;
    const auto addLayer = [&](const char* frame, Size size, double inset) {
        add<Image>({.picture = app.assets.frame("extra", frame),
                    .size = size,
                    .at = barStart + Vec2{inset, 0},
                    .anchor = anchors::left});
    };
    // The order of the three layers matters: the fill lies over the first picture and under the
    // last.
    addLayer("progressbar_1", bar, 0);
    // The fill's picture has its own margin above and below; a full one stops at the bar's end.
    if (const double share = std::min(progressRatio(options.actual, options.target), 1.0); share > 0) {
        // Half of a bar of 514 is 257 wide. A full one is cut to 511 and, starting at 3, ends at
        // 514.
        addLayer("progressbar_2", {std::min(bar.width * share, bar.width - fillInset), bar.height}, fillInset);
    }
    addLayer("progressbar_3", bar, 0);

    // The description may pass the bar's end by 14, half of the space before the reward.
    add<Text>({.text = options.desc,
               .size = options.layout.descSize,
               .at = barStart - Vec2{0, bar.height / 2 + 6},
               .anchor = anchors::bottomLeft,
               .color = app.theme.mainTextColor,
               .fitWidth = bar.width + gap});
    // The count is capped as the fill is: 12 of 10 reads "10/10".
    addShadowedText(*this, {.text = fmt::format("{}/{}", std::min(options.actual, options.target), options.target),
                            .font = Font::medium,
                            .size = 22,
                            .at = barStart + Vec2{bar.width - gap, 0},
                            .anchor = anchors::right});
}

// `right` is the button's left edge; the number is fitted to end 6 before it.
void ProgressRow::addReward(App& app, const char* icon, Money amount, Vec2 at, double right) {
    add<Image>({.picture = app.assets.frame("extra", icon), .size = currencySize, .at = at, .anchor = anchors::left});
    const double left = at.x + currencySize.width + 6;
    add<Text>({.text = "x" + groupThousands(amount),
               .size = 26,
               .at = {left, at.y},
               .anchor = anchors::left,
               .color = app.theme.mainTextColor,
               .fitWidth = right - left - 6});
}

// `at` is the centre for button and tick alike. A row that is done leaves the function unused.
void ProgressRow::addAction(App& app, Options& options, Vec2 at) {
    switch (options.state) {
        case State::underWay: addButton(*this, app, options.underWayText, at, std::move(options.onRelease)); break;
        case State::claimable: addMainButton(*this, app, "Nhận", at, std::move(options.onRelease)); break;
        case State::done:
            add<Image>({.picture = app.assets.frame("extra", "tick_ok"), .size = {54, 62}, .at = at});
            break;
    }
}

}  // namespace vemora
