/*
 * Turns linear progress into eased progress. Most curves are written once in their "in" form, from
 * which out and inOut derive the others by mirroring; bounce is written directly as an "out"
 * curve.
 */
#include <cmath>
#include <numbers>

#include "engine/tween.h"

namespace vemora {
namespace {

using Curve = double (*)(double);

double quad(double t) {
    return t * t;
}
double cubic(double t) {
    return t * t * t;
}
double expo(double t) {
    return std::exp2(10 * (t - 1));
}

// Dips below zero before rising, about -0.088 at t = 0.5, so eased values can leave the range 0 to
// 1.
double back(double t) {
    constexpr double overshoot = 1.70158;
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A ball that drops, then bounces three times, each time a quarter as high.
double bounce(double t) {
    const double u = t * 2.75;
    if (u < 1) return quad(u);
    if (u < 2) return quad(u - 1.5) + 0.75;
    if (u < 2.5) return quad(u - 2.25) + 0.9375;
    return quad(u - 2.625) + 0.984375;
}

double out(Curve curve, double t) {
    return 1 - curve(1 - t);
}
double inOut(Curve curve, double t) {
    // The halves meet at 0.5: with quad, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5 ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

}  // namespace

double ease(Easing easing, double progress) {
    // Pins both ends exactly; expo alone would start at 2^-10 instead of 0.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    switch (easing) {
        case Easing::linear: break;
        case Easing::inSine: return 1 - std::cos(progress * std::numbers::pi / 2);
        case Easing::inQuad: return quad(progress);
        case Easing::outQuad: return out(quad, progress);
        case Easing::inOutQuad: return inOut(quad, progress);
        case Easing::inCubic: return cubic(progress);
        case Easing::outCubic: return out(cubic, progress);
        case Easing::inOutCubic: return inOut(cubic, progress);
        case Easing::inExpo: return expo(progress);
        case Easing::outExpo: return out(expo, progress);
        case Easing::inBack: return back(progress);
        case Easing::outBack: return out(back, progress);
        case Easing::outBounce: return bounce(progress);
    }
    return progress;
}

}  // namespace vemora
