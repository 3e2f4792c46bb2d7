#pragma once

#include <optional>

#include "base/geometry.h"

namespace vemora {

/// How far the launcher's fanned-out buttons reach from its centre, to their outer edges, sideways, up and down.
inline constexpr double launcherFanReach = 135;

/// Where the widgets that float above every scene, the mini-game launcher and the global chat's button, may rest on
/// a screen without covering what it shows. What a screen leaves unset keeps the widget's usual place; an overlay's
/// own lanes count while it is open, since it covers the scene beneath.
///
/// A screen sets its own in its constructor: `freeLanes = {.launcher = Vec2{...}, .chatButtonY = ...};`.
struct FreeLanes {
    /// The centre of the folded launcher.
    std::optional<Vec2> launcher;
    /// Where the launcher's fanned-out buttons may stand, `launcherFanReach` around it at most; the whole screen when
    /// unset.
    std::optional<Box> launcherFan;
    /// The height of the chat button's centre; the button stands at the left edge.
    std::optional<double> chatButtonY;
};

}  // namespace vemora
