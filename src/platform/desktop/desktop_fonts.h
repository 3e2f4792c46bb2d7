#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/desktop/typeface.h"
#include "platform/fonts.h"

namespace vemora {

class Log;

class DesktopFonts final : public Fonts {
public:
    /// A font that cannot be read from `folder` is logged as an error; the others stand in for it as far as they can.
    DesktopFonts(const std::filesystem::path& folder, Log& log);

    double lineWidth(Font font, double size, std::string_view line) override;
    double lineHeight(Font font, double size) override;
    Line rasterise(Font font, double pixelSize, std::string_view line) override;

private:
    struct Shaped {
        std::vector<Typeface::Glyph> glyphs;
        double width = 0;
    };

    const Typeface& face(Font font) const { return faces_[static_cast<std::size_t>(font)]; }
    const Typeface& faceFor(char32_t character, const Typeface& wanted, const Typeface& previous) const;
    Shaped shape(Font font, std::string_view line) const;

    std::vector<Typeface> faces_;                     // In the order of Font, then the fallbacks.
    std::unordered_map<std::string, double> widths_;  // In ems, by font and line.
};

}  // namespace vemora
