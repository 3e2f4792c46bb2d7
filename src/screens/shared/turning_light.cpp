/*
 * Adds a picture of rays and turns it at a steady speed.
 */
#include "screens/shared/turning_light.h"

#include <cmath>

#include "app/app.h"
#include "engine/engine.h"
#include "engine/group.h"
#include "engine/image.h"

namespace vemora {

Image& addTurningLight(Group& parent, App& app, Size size, Vec2 at) {
    constexpr double degreesPerMillisecond = 1.5 / 20;
    auto& light = parent.add<Image>({.picture = app.assets.frame("layout", "efx"), .size = size, .at = at});
    light.everyFrame([&light, start = app.engine.now()](double now) {
        // The angle comes from the time passed, not from a count of frames: 0.075 degrees per
        // millisecond, so a full turn takes 4800 ms.
        light.rotation = std::fmod((now - start) * degreesPerMillisecond, 360);
    });
    return light;
}

}  // namespace vemora
