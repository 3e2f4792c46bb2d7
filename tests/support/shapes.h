#pragma once

#include <string>

#include "base/geometry.h"

namespace vemora {

/// A window shape of the gallery, with the ending of its pictures' names.
struct WindowShape {
    Size window;
    const char* suffix;

    /// For the name of a test.
    std::string name() const {
        return std::to_string(static_cast<int>(window.width)) + "x" + std::to_string(static_cast<int>(window.height));
    }
};

/// 4:3, 3:2 and 2:1.
inline constexpr WindowShape windowShapes[] = {{{1200, 900}, "_4x3"}, {{1200, 800}, ""}, {{1600, 800}, "_2x1"}};

/// What the name of a picture taken in such a window ends with: nothing at 3:2, "_4x3" or "_2x1".
inline const char* shapeSuffix(Size window) {
    const double ratio = window.width / window.height;
    return ratio < 1.4 ? "_4x3" : ratio > 1.8 ? "_2x1" : "";
}

}  // namespace vemora
