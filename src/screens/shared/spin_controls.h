/*
 * Offers the spin button and the auto-spin switch to the machine screens; a screen reads isOn() to
 * learn the switch's state and calls turnOff() to end it, which runs no callback.
 */
#pragma once

#include <functional>

#include "engine/image.h"

namespace vemora {

class App;
class Group;
class kavo_button;

inline constexpr Size spinButtonSize{196, 142};

kavo_button& addSpinButton(Group& parent, App& app, Vec2 at, std::function<void()> onRelease);

/// The auto-spin switch of a machine, off at first.
class AutoSpinSwitch : public Image {
public:
    static constexpr Size standardSize{96, 86};

    AutoSpinSwitch(App& app, Vec2 at, std::function<void()> onTurnedOn);

    bool isOn() const { return isOn_; }
    void turnOff() { set(false); }

private:
    void set(bool isOn);

    App& app_;
    bool isOn_ = false;
};

}  // namespace vemora
