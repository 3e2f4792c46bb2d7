#pragma once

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
    };

    dral_notify(App& app, Options options);
};

/// A toast above all scenes.
dral_notify& initNotification(App& app, std::string text);
/// A toast in `parent`, which must lie at the stage's origin and comes to the front.
dral_notify& initNotification(Group& parent, App& app, std::string text, std::string tag = dral_notify::defaultTag);

}  // namespace vemora
