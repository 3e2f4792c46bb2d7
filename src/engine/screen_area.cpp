/*
 * Converts a window's pixel size into the visible area in design units.
 */
#include "engine/screen_area.h"

namespace vemora {

ScreenArea ScreenArea::letterBox(Size pixels) {
    // The smaller ratio fits both sides: 1600 by 800 pixels give scale 1 and x from -200 to 1400.
    const double scale = std::min(pixels.width / designSize.width, pixels.height / designSize.height);
    const Size size = scale > 0 ? Size(pixels.width / scale, pixels.height / scale) : designSize;
    const Box box = Box::around({CX, CY}, size);
    return {box.left, box.top, box.right, box.bottom, size.width, size.height};
}

}  // namespace vemora
