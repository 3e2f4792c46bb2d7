#pragma once

#include "engine/image.h"

namespace vemora {

/// An image that turns for as long as it lives.
class Spinner : public Image {
public:
    Spinner(Engine& engine, Options options) : Image(engine, std::move(options)) {
        constexpr double degreesPerStep = 10;
        constexpr double stepTime = 20;
        every(stepTime, [this](Timer& timer) { rotation = timer.count * degreesPerStep; });
    }
};

}  // namespace vemora
