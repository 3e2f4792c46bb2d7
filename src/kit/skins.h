#pragma once

#include <functional>

#include "engine/widgets/slider.h"
#include "engine/widgets/switch.h"

namespace vemora {

class App;

// The engine's switches and slider in the game's skins, each centred on `at`.

Switch& addCheckbox(Group& parent, App& app, Vec2 at, bool isOn, std::function<void(bool isOn)> onPress = {});
/// The radio buttons of one parent form a group.
Switch& addRadio(Group& parent, App& app, Vec2 at, bool isOn, std::function<void()> onChosen);
/// 330 high, from 0 at the bottom to 100.
Slider& addVerticalSlider(Group& parent, App& app, Vec2 at, int value, std::function<void(int value)> onChange);

}  // namespace vemora
