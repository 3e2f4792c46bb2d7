/*
 * Shows one checkbox for each entry of a table that ties a label to a flag of the remembered
 * settings. The checkboxes start from the stored flags and hold the player's changes by
 * themselves. confirm copies them back, saves once and closes, while closing the plate in another
 * way drops them.
 */
#include "screens/account/settings_overlay.h"

#include "app/remember_info.h"
#include "engine/scenes.h"
#include "kit/dialog_plate.h"
#include "kit/kavo_button.h"
#include "kit/labels.h"
#include "kit/skins.h"
#include "screens/account/overlays.h"

namespace vemora::account {
namespace {

// The member pointer lets one loop read, and another write, any flag without naming it.
struct Setting {
    const char* labelKey;
    bool RememberInfo::*value;
};

// The order here is the order on the plate, and confirm pairs switches_[i] with settings[i]. A
// further setting needs just another entry, as long as its row fits above the button.
constexpr Setting settings[] = {{"setting.sound", &RememberInfo::isSound},
                                {"setting.vibrate", &RememberInfo::isVibrate},
                                {"setting.display_annouce", &RememberInfo::isDisplayAgain}};

// From the plate's centre.
constexpr double labelX = -236, switchX = labelX + 440;
constexpr double firstRowY = -100, rowPitch = 90;

}  // namespace

void SettingsOverlay::create() {
    auto& plate = add<DialogPlate>(app_, {.title = "THIẾT LẬP",
                                          .size = {892, 510},
                                          .onClose = [this] { app_.scenes.hideOverlay(); },
                                          .closesOnDim = true});

    for (double y = firstRowY; const Setting& setting : settings) {
        // A rule goes above each row but the first, half a pitch up: the second row is at -10, its
        // rule at -55. Its width of 472 is twice the label's distance from the centre.
        if (!switches_.empty()) addRule(plate, {labelX, y - rowPitch / 2}, {-2 * labelX, 2});
        plate.add<Text>({.text = app_.dictionary.getString(setting.labelKey),
                         .font = fontStyleBold,
                         .size = smallFontSize,
                         .at = {labelX, y},
                         .anchor = anchors::left,
                         .color = app_.theme.mainTextColor});
        switches_.push_back(&addCheckbox(plate, app_, {switchX, y}, app_.rememberInfo.*setting.value));
        y += rowPitch;
    }
    addMainButton(plate, app_, "Đồng ý", {0, plate.buttonY()}, [this] { confirm(); });
}

// Placed here rather than in confirm, so that closing without confirming is announced too.
void SettingsOverlay::hide(Phase phase) {
    if (phase == Phase::did) announceOverlayEnded(app_, Audience::mainLobbyOnly);
}

void SettingsOverlay::confirm() {
    // All flags are copied before the save, so one save holds the whole set.
    for (std::size_t i = 0; i < switches_.size(); ++i) app_.rememberInfo.*settings[i].value = switches_[i]->isOn();
    app_.saveRememberInfo();
    app_.scenes.hideOverlay(overlayFade);
}

}  // namespace vemora::account
