/*
 * Stacks a bar from a back picture, a fill and a front picture, and writes the percentage over
 * them. The fill stops at 100 percent, while the text shows the figure it was given.
 */
#include "kit/experience_bar.h"

#include "app/app.h"
#include "engine/image.h"
#include "kit/labels.h"

namespace vemora {
namespace {

constexpr double fillInset = 3;

std::string percentText(double percent) {
    std::string digits = fmt::format("{:.2f}", percent);
    // The two decimals ensure a point, which stops the trimming before any zero of the whole part:
    // 12.50 gives "12.5%" and 100.00 gives "100%".
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.')) digits.pop_back();
    return digits + "%";
}

}  // namespace

ExperienceBar::ExperienceBar(App& app, const Options& options) : Group(app.engine, options.at) {
    const Size size = options.size;
    add<Image>({.picture = app.assets.frame("extra", "timeline_ttcn_3"), .size = size});
    // At 0 or less there is no fill. Otherwise it runs between the insets: a bar 206 wide at 50
    // percent gets a fill of 100.
    if (options.percent > 0) {
        add<Image>({.picture = app.assets.frame("extra", "timeline_ttcn_2"),
                    .size = {(size.width - 2 * fillInset) * std::min(options.percent, 100.0) / 100, size.height},
                    .at = {fillInset - size.width / 2, 0},
                    .anchor = anchors::left});
    }
    add<Image>({.picture = app.assets.frame("extra", "timeline_ttcn_1"), .size = size});
    addShadowedText(*this, {.text = percentText(options.percent),
                            .size = options.textSize,
                            .at = {options.isTextCentred ? 0 : size.width / 2 - 10, 0},
                            .anchor = options.isTextCentred ? anchors::centre : anchors::right,
                            .fitWidth = size.width - 20});
}

}  // namespace vemora
