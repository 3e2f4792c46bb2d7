#pragma once

#include <optional>

#include "base/geometry.h"

namespace vemora {

/// The share of the screen's usable area that a window of its own choosing fills at most.
inline constexpr double windowShareOfScreen = 0.9;

/// The window's first size in the screen's pixels: `asked` itself where it fits within the usable area, or else
/// scaled down to fit it; without it, the largest size of `shape`'s proportions within most of that area. Never less
/// than `smallest`.
Size firstWindowSize(Size usable, Size shape, std::optional<Size> asked, Size smallest);

}  // namespace vemora
