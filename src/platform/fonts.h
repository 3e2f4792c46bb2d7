#pragma once

#include <string_view>

#include "platform/canvas.h"

namespace vemora {

enum class Font {
    regular,  ///< Roboto-Regular
    medium,   ///< Roboto-Medium
    icons,    ///< FontAwesome
};

/// Shapes single lines of UTF-8. Letters that a font lacks, such as Khmer, come from a fallback font.
class Fonts {
public:
    virtual ~Fonts() = default;

    /// Unhinted, and so proportional to the size: a layout is the same on every display.
    virtual double lineWidth(Font font, double size, std::string_view line) = 0;
    virtual double lineHeight(Font font, double size) = 0;

    struct Line {
        Bitmap bitmap;  ///< White, with the letters in its alpha.
        Vec2 origin;    ///< Where the line box's top-left corner lies in the bitmap: stacked marks may overhang it.
    };
    virtual Line rasterise(Font font, double pixelSize, std::string_view line) = 0;
};

}  // namespace vemora
