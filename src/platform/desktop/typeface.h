#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "platform/canvas.h"
#include "platform/desktop/owned.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_buffer_t;
struct hb_font_t;

namespace vemora {

/// One font file: HarfBuzz shapes it, FreeType fills its outlines. Lengths are in ems, so they hold for any size.
class Typeface {
public:
    struct Glyph {
        const Typeface* face;
        unsigned id;
        Vec2 at;  ///< From the start of the baseline; y grows downwards.
    };

    /// A face whose file is missing or damaged has no characters.
    explicit Typeface(const std::filesystem::path& file);

    bool isLoaded() const { return font_ != nullptr; }
    bool has(char32_t character) const;
    double ascent() const;
    double lineHeight() const;

    /// Appends the glyphs of `text`, starting at `pen`, and gives the pen's new place.
    double shape(std::u32string_view text, double pen, std::vector<Glyph>& glyphs) const;
    /// What the glyph covers, around its own origin.
    Box ink(unsigned glyph) const;
    /// Adds the glyph's coverage to the bitmap's alpha. `origin` is in pixels, and may be fractional.
    void fill(unsigned glyph, double pixelSize, Vec2 origin, Bitmap& bitmap) const;

private:
    double ems(double fontUnits) const;

    Owned<FT_LibraryRec_> library_;
    Owned<FT_FaceRec_> face_;
    Owned<hb_font_t> font_;
    Owned<hb_buffer_t> buffer_;
};

}  // namespace vemora
