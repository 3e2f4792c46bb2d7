/*
 * Loads one font file into two libraries, which then work with the same glyph numbers: shape()
 * turns text into glyphs and places, and fill() draws one of those glyphs into a bitmap. Both
 * libraries' measures are in font units, which ems() divides by the face's units per em. Their y
 * grows upwards, so y is negated on the way out.
 */
#include "platform/desktop/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <cmath>
#include <span>

namespace vemora {
namespace {

constexpr double subpixels = 64;     // Outlines are in 26.6 fixed point,
constexpr double matrixOne = 65536;  // and their matrices in 16.16.

/// Outlines have y upwards: row 0 of the bitmap is the scan line -1.
void addSpans(int scanLine, int count, const FT_Span* spans, void* target) {
    // Nothing is checked against the bitmap here: the clip box that fill() sets keeps scan lines
    // and spans within it.
    auto& bitmap = *static_cast<Bitmap*>(target);
    Rgba* row = &bitmap.pixels[static_cast<std::size_t>(-1 - scanLine) * bitmap.width];
    for (const FT_Span& span : std::span(spans, count)) {
        // Coverage adds up to at most 255, so overlapping glyphs don't wrap round: 200 and 100
        // give 255.
        for (int x = span.x; x < span.x + span.len; ++x) row[x].alpha = std::min(255, row[x].alpha + span.coverage);
    }
}

}  // namespace

// Each early return leaves `font_` empty, which is what isLoaded() tests.
Typeface::Typeface(const std::filesystem::path& file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    library_ = {library, [](FT_Library owned) { FT_Done_FreeType(owned); }};
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) return;
    face_ = {face, [](FT_Face owned) { FT_Done_Face(owned); }};
    // ems() divides by this.
    if (face->units_per_EM == 0) return;

    const Owned<hb_blob_t> blob(hb_blob_create_from_file(file.c_str()), hb_blob_destroy);
    const Owned<hb_face_t> shapingFace(hb_face_create(blob.get(), 0), hb_face_destroy);
    // HarfBuzz counts references: the font keeps its face, and the face its blob, after the two
    // locals go. A new font's scale is its units per em, so positions come in font units.
    font_ = {hb_font_create(shapingFace.get()), hb_font_destroy};
    buffer_ = {hb_buffer_create(), hb_buffer_destroy};
}

bool Typeface::has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return isLoaded() && hb_font_get_nominal_glyph(font_.get(), character, &glyph);
}

double Typeface::ems(double fontUnits) const {
    return fontUnits / face_->units_per_EM;
}

double Typeface::ascent() const {
    return isLoaded() ? ems(face_->ascender) : 1;
}

double Typeface::lineHeight() const {
    return isLoaded() ? ems(face_->ascender - face_->descender) : 1;
}

double Typeface::shape(std::u32string_view text, double pen, std::vector<Glyph>& glyphs) const {
    if (!isLoaded()) return pen;
    // One buffer serves every call, so two calls on the same face must not overlap.
    hb_buffer_t* buffer = buffer_.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
                        -1);
    // Clearing also reset the direction. Set before the guess, which fills in only what is unset,
    // it stays left to right for any script.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font_.get(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned index = 0; index < count; ++index) {
        const hb_glyph_position_t& place = places[index];
        // After shaping, `codepoint` holds a glyph's number, no longer a character. The offset
        // shifts this glyph alone; only the advance moves the pen.
        glyphs.push_back({this, infos[index].codepoint, {pen + ems(place.x_offset), -ems(place.y_offset)}});
        pen += ems(place.x_advance);
    }
    return pen;
}

Box Typeface::ink(unsigned glyph) const {
    hb_glyph_extents_t extents{};
    hb_font_get_glyph_extents(font_.get(), glyph, &extents);
    return Box::at({ems(extents.x_bearing), -ems(extents.y_bearing)}, {ems(extents.width), -ems(extents.height)});
}

void Typeface::fill(unsigned glyph, double pixelSize, Vec2 origin, Bitmap& bitmap) const {
    if (FT_Load_Glyph(face_.get(), glyph, FT_LOAD_NO_SCALE) != 0) return;
    FT_Outline* outline = &face_->glyph->outline;
    // For 1000 units per em at 20 pixels: 0.02 * 64 * 65536 rounds to 83886, so 500 units become
    // 640, which is 10 pixels.
    const FT_Fixed scale = std::lround(ems(pixelSize) * subpixels * matrixOne);
    const FT_Matrix matrix{scale, 0, 0, scale};
    FT_Outline_Transform(outline, &matrix);
    FT_Outline_Translate(outline, std::lround(origin.x * subpixels), -std::lround(origin.y * subpixels));

    FT_Raster_Params raster{};
    raster.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    raster.gray_spans = addSpans;
    raster.user = &bitmap;
    // Scan lines from -height to -1, which addSpans() turns into rows height - 1 to 0.
    raster.clip_box = {0, -bitmap.height, bitmap.width, 0};
    FT_Outline_Render(library_.get(), outline, &raster);
}

}  // namespace vemora
