/*
 * Builds a tray of tappable chips and one larger marker that moves onto the chosen chip and shows
 * its amount. The constructor and every tap go through choose(), which keeps the amount, the
 * marker and the hidden label in step.
 */
#include "kit/chip_tray.h"

#include "app/app.h"
#include "base/amounts.h"
#include "engine/image.h"

namespace vemora {
namespace {

constexpr Size traySize{526, 78};
constexpr Size chipSize{116, 116};
// With the pitch of 120 the four chips stand at -185, -65, 55 and 175.
constexpr Vec2 firstChip{-185, -25};
constexpr double chipPitch = 120;

std::string labelOf(Money value) {
    return formatValue(value, 1000);
}

}  // namespace

ChipTray::ChipTray(App& app, const Options& options) : Group(app.engine, options.at) {
    const auto addImage = [&app](Group& parent, const char* frame, Size size) -> Image& {
        return parent.add<Image>({.picture = app.assets.frame("minigame", frame), .size = size});
    };
    addImage(*this, "khung_chip_1", traySize).swallowTouches();

    Vec2 at = firstChip;
    for (const Money value : options.values) {
        auto& chip = add<Group>(at);
        addImage(chip, "chip102_1", chipSize);
        labels_.emplace_back(
            value, chip.add<Text>({.text = labelOf(value), .font = fontStyleBold, .size = smallFontSize - 8}));
        // The place is captured by value, since `at` moves on for the next chip.
        chip.onTap([this, value, at] { choose(value, at); });
        at.x += chipPitch;
    }

    // Added after the chips, so that it lies over them; the tray's second picture is added later
    // still and lies over both.
    bgBetSelected_ = add<Group>();
    addImage(*bgBetSelected_, "chip102_2", chipSize).setScale(1.2);
    title_ = bgBetSelected_->add<Text>({.font = fontStyleBold, .size = smallFontSize - 5});
    addImage(*this, "khung_chip_2", traySize);
    // Comes last, because it needs the marker, its text and all labels.
    choose(options.values.front(), firstChip);
}

void ChipTray::choose(Money value, Vec2 at) {
    betValue_ = value;
    bgBetSelected_->setPosition(at);
    title_->setText(labelOf(value));
    // The marker lies on the chosen chip and shows its amount: the chip's own label would show through it.
    for (const auto& [labelled, label] : labels_) label->isVisible = labelled != value;
}

}  // namespace vemora
