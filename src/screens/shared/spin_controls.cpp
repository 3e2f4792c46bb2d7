/*
 * Makes the spin button and the auto-spin switch of a machine. A tap flips the switch, changes its
 * picture and reports only the turn to on.
 */
#include "screens/shared/spin_controls.h"

#include "app/app.h"
#include "kit/kavo_button.h"

namespace vemora {

kavo_button& addSpinButton(Group& parent, App& app, Vec2 at, std::function<void()> onRelease) {
    return parent.add<kavo_button>(app, {.defaultSrc = app.assets.frame("slot_1", "slot_btn_spin_nor"),
                                         .overSrc = app.assets.frame("slot_1", "slot_btn_spin_chose"),
                                         .size = spinButtonSize,
                                         .at = at,
                                         .overAlpha = std::nullopt,
                                         .onRelease = std::move(onRelease)});
}

AutoSpinSwitch::AutoSpinSwitch(App& app, Vec2 at, std::function<void()> onTurnedOn)
    : Image(app.engine, {.size = standardSize, .at = at}), app_(app) {
    turnOff();
    // The callback runs after the state has changed, so isOn() is already true in it. It is called
    // without a check and must hold a function.
    onTap([this, onTurnedOn = std::move(onTurnedOn)] {
        set(!isOn_);
        if (isOn_) onTurnedOn();
    });
}

void AutoSpinSwitch::set(bool isOn) {
    isOn_ = isOn;
    setPicture(app_.assets.getImageFromFrameAndIndex(isOn ? "slot_spin_auto_on" : "slot_spin_auto_off"));
}

}  // namespace vemora
