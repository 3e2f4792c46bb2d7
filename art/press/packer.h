#pragma once

#include "art/brush/bitmap.h"

#include <vector>

namespace vemora::art {

/// Places the cells side by side, none overlapping another, in the least area that is at most `widest` on each side,
/// and returns that area's width and height. Throws when they do not fit.
PixelRect packTightly(std::vector<PixelRect>& cells, int widest);

}  // namespace vemora::art
