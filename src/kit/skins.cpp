/*
 * Dresses the engine's Switch and Slider in the sheets under lib/widget. Each function adds one
 * widget to the given parent, hands the caller's callback on and returns a reference to the new
 * node.
 */
#include "kit/skins.h"

#include "app/app.h"
#include "engine/engine.h"
#include "engine/pictures.h"

namespace vemora {

// A callback left out reaches the Switch as an empty function, since nothing wraps it here.
Switch& addCheckbox(Group& parent, App& app, Vec2 at, bool isOn, std::function<void(bool)> onPress) {
    return parent.add<Switch>({.skin = app.engine.pictures().sheet("lib/widget/checkbox/checkbox_sheet.png"),
                               .size = {66, 56},
                               .at = at,
                               .isOn = isOn,
                               .onPress = std::move(onPress)});
}

Switch& addRadio(Group& parent, App& app, Vec2 at, bool isOn, std::function<void()> onChosen) {
    return parent.add<Switch>({.style = Switch::Style::radio,
                               .skin = app.engine.pictures().sheet("lib/widget/radio/radio_button.png"),
                               .size = {56, 51},
                               .at = at,
                               .isOn = isOn,
                               .onPress = [onChosen = std::move(onChosen)](bool) {
                                   // The wrapper itself is never empty, so the check has to sit
                                   // inside it: calling an empty std::function throws. The bool is
                                   // dropped, because the caller learns only that this button was
                                   // pressed.
                                   if (onChosen) onChosen();
                               }});
}

Slider& addVerticalSlider(Group& parent, App& app, Vec2 at, int value, std::function<void(int)> onChange) {
    return parent.add<Slider>({.skin = app.engine.pictures().sheet("lib/widget/slider_vertical/vertical_slider.png"),
                               .at = at,
                               .value = value,
                               .onChange = std::move(onChange)});
}

}  // namespace vemora
