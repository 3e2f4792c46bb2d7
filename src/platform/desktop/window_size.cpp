/*
 * Picks a window's first size by scaling with one factor for both sides, then applies the lower
 * limit.
 */
#include "platform/desktop/window_size.h"

#include <algorithm>
#include <cmath>

namespace vemora {
namespace {

Size scaledWithin(Size size, Size area) {
    // The tighter side decides: 1600 x 1200 within 1000 x 900 takes 0.625, giving 1000 x 750.
    const double scale = std::min(area.width / size.width, area.height / size.height);
    return {std::floor(size.width * scale), std::floor(size.height * scale)};
}

}  // namespace

Size firstWindowSize(Size usable, Size shape, std::optional<Size> asked, Size smallest) {
    Size size;
    if (asked) {
        const bool fits = asked->width <= usable.width && asked->height <= usable.height;
        size = fits ? *asked : scaledWithin(*asked, usable);
    } else {
        size = scaledWithin(shape, {usable.width * windowShareOfScreen, usable.height * windowShareOfScreen});
    }
    // Last, and for each side alone, so the result may exceed the usable area or change
    // proportions.
    return {std::max(size.width, smallest.width), std::max(size.height, smallest.height)};
}

}  // namespace vemora
