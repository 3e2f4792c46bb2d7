#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vemora {

enum class Easing {
    linear,
    inSine,
    inQuad,
    outQuad,
    inOutQuad,
    inCubic,
    outCubic,
    inOutCubic,
    inExpo,
    outExpo,
    inBack,
    outBack,
    outBounce,
};

/// Maps progress from 0 to 1 onto the curve.
double ease(Easing easing, double progress);

/// Which properties of a node move, and how. Start values are read when the delay ends. Times are milliseconds.
struct Tween {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;  ///< Both axes.
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> alpha;

    double time = 500;
    double delay = 0;
    Easing easing = Easing::linear;
    std::string tag;
    std::function<void()> onStart;     ///< When the delay ends.
    std::function<void()> onComplete;  ///< Never runs for a tween that was cancelled or whose node was removed.
};

}  // namespace vemora
