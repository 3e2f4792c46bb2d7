#pragma once

#include <optional>
#include <string>

#include "engine/group.h"

namespace vemora {

class App;

/// A toast: a line in a dark box that fades in and out by itself and takes no touches.
class dral_notify : public Group {
public:
    static constexpr const char* defaultTag = "dral_notify";

    struct Options {
        std::string text;
        std::string tag = defaultTag;  ///< Of its tweens.
        /// Of its middle, on the stage; three quarters down the screen when absent.
        std::optional<double> y;
    };

    dral_notify(App& app, Options options);
};

/// Where the toasts of a parent stand: a toast takes the place nearest the first lane, towards the next first (and
/// only that way when `y` is given), where it lies on no other that says something else and hides the least of the
/// screen's controls and amounts; where the other toasts leave no place, the first lane that they leave it.
struct ToastLanes {
    std::optional<double> y;  ///< Of the first lane's middle; the toast's own place when absent.
    double step = -64;        ///< From one lane to the next: upwards by default.
    int count = 4;
};

/// A toast above all scenes.
dral_notify& initNotification(App& app, std::string text);
/// A toast in `parent`, which must lie at the stage's origin and comes to the front.
dral_notify& initNotification(Group& parent, App& app, std::string text, std::string tag = dral_notify::defaultTag,
                              const ToastLanes& lanes = {});

/// Brings the toasts of `parent` in front of what was added to it after them, such as a panel: they stay in sight.
void bringToastsForward(Group& parent);

}  // namespace vemora
