#pragma once

#include <algorithm>

#include "engine/engine.h"

namespace vemora {

/// Turns real time, in milliseconds, into whole steps of the engine.
class FramePacer {
public:
    /// Enough for a hidden window that is served once a second. Time lost beyond it, as in a suspend, is dropped.
    static constexpr int maxStepsAtOnce = 66;

    int stepsAfter(double elapsed) {
        lag_ = std::min(lag_ + elapsed, (maxStepsAtOnce + 0.5) * Engine::frameTime);
        const int steps = static_cast<int>(lag_ / Engine::frameTime);
        lag_ -= steps * Engine::frameTime;
        return steps;
    }

    double timeToNextStep() const { return Engine::frameTime - lag_; }

private:
    double lag_ = 0;
};

}  // namespace vemora
