/*
 * Measures and draws single lines of text, with fallbacks for characters that the wanted font
 * lacks. Both tasks go through shape(), which splits a line into runs of one face and starts each
 * run where the last one stopped. Shaping works in ems, so its result fits any size; rasterise()
 * turns it into pixels. Widths of short lines are cached, pictures are not.
 */
#include "platform/desktop/desktop_fonts.h"

#include <hb.h>

#include <algorithm>
#include <cmath>

#include "base/utf8.h"
#include "platform/desktop/image_codec.h"
#include "platform/log.h"

namespace vemora {
namespace {

// face() uses a Font's value as the index into this order, so the names cannot be reordered
// freely. Where several faces have a missing character, the earliest wins.
constexpr const char* fontFiles[] = {"Roboto-Regular.ttf", "Roboto-Medium.ttf", "fontawesome-webfont.ttf",
                                     "NotoSansKhmer-Regular.ttf", "NotoSansSymbols2-Regular.ttf"};

constexpr std::size_t maxLineBytes = 16 * 1024;  // Far more than any screen shows of one line.
constexpr std::size_t maxCachedWidths = 8192;
// With one more byte for the font, the keys of a full cache take at most 8192 * 257 bytes, about 2
// MB.
constexpr std::size_t maxCachedLineBytes = 256;
constexpr double maxPixelSize = 1024;
constexpr double maxOverhang = 1;  // In ems: room for any real script, but not for a tower of combining marks.
constexpr double margin = 1;       // Clear pixels all round, so that filtering fades the edges out.

/// Marks and joiners must be shaped together with the letter before them.
bool clingsToPrevious(char32_t character) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK: return true;
        default: return false;
    }
}

bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7f && character < 0xa0);
}

}  // namespace

DesktopFonts::DesktopFonts(const std::filesystem::path& folder, Log& log) {
    for (const char* name : fontFiles) {
        // A face that failed still takes its place, or those after it would answer for the wrong
        // font.
        if (!faces_.emplace_back(folder / name).isLoaded())
            log.error("Cannot read the font " + (folder / name).string());
    }
}

const Typeface& DesktopFonts::faceFor(char32_t character, const Typeface& wanted, const Typeface& previous) const {
    // An accent after a letter from a fallback stays with that letter, even where the wanted font
    // has the accent itself.
    if (&previous != &wanted && clingsToPrevious(character)) return previous;
    if (wanted.has(character)) return wanted;
    const auto found = std::ranges::find_if(faces_, [&](const Typeface& other) { return other.has(character); });
    return found == faces_.end() ? wanted : *found;
}

DesktopFonts::Shaped DesktopFonts::shape(Font font, std::string_view line) const {
    std::u32string text = utf8::decode(utf8::prefix(line, maxLineBytes));
    std::ranges::replace_if(text, isControl, U' ');

    Shaped shaped;
    const Typeface* runFace = &face(font);
    std::size_t runStart = 0;
    // The step past the end has no face and so closes the last run: for faces R, R, K, R, runs
    // close at 2, 3 and 4.
    for (std::size_t index = 0; index <= text.size(); ++index) {
        const Typeface* next = index < text.size() ? &faceFor(text[index], face(font), *runFace) : nullptr;
        if (next == runFace) continue;
        const auto run = std::u32string_view(text).substr(runStart, index - runStart);
        if (!run.empty()) shaped.width = runFace->shape(run, shaped.width, shaped.glyphs);
        runFace = next;
        runStart = index;
    }
    return shaped;
}

double DesktopFonts::lineWidth(Font font, double size, std::string_view line) {
    if (line.size() > maxCachedLineBytes) return shape(font, line).width * size;
    if (widths_.size() >= maxCachedWidths) widths_.clear();
    // The key is a byte for the font, then the line. A stored width of 12.5 ems serves as 200 at
    // size 16 and 250 at size 20.
    const auto [entry, isNew] = widths_.try_emplace(std::string(1, static_cast<char>(font)).append(line));
    if (isNew) entry->second = shape(font, line).width;
    return entry->second * size;
}

double DesktopFonts::lineHeight(Font font, double size) {
    return face(font).lineHeight() * size;
}

Fonts::Line DesktopFonts::rasterise(Font font, double pixelSize, std::string_view line) {
    // Written as a negation so that NaN is refused too.
    if (!(pixelSize > 0 && pixelSize <= maxPixelSize)) return {};
    const Shaped shaped = shape(font, line);
    if (shaped.glyphs.empty()) return {};

    const double ascent = face(font).ascent();
    const Box lineBox = Box::at({0, -ascent}, {shaped.width, face(font).lineHeight()});
    Box covered = lineBox;
    for (const auto& glyph : shaped.glyphs) {
        const Box ink = glyph.face->ink(glyph.id);
        covered = covered.united(Box::at(glyph.at + Vec2(ink.left, ink.top), ink.size()));
    }
    covered = covered.intersection(
        Box::around(lineBox.centre(), {lineBox.width() + 2 * maxOverhang, lineBox.height() + 2 * maxOverhang}));

    // The baseline lies on a whole pixel row, which keeps the letters' feet sharp.
    const double baselineInBox = std::round(ascent * pixelSize);
    const Vec2 pen{std::ceil(-covered.left * pixelSize) + margin, std::ceil(-covered.top * pixelSize) + margin};
    const auto side = [](double pixels) {
        return static_cast<int>(std::clamp<double>(std::ceil(pixels) + margin, 1, maxImageSide));
    };
    // The second part is where the line box's top left corner lies in the bitmap. For an ascent of
    // 0.93 ems at 20 pixels, with no ink above the box, its y is 20 - 19 = 1.
    Line result{{side(pen.x + covered.right * pixelSize), side(pen.y + covered.bottom * pixelSize)},
                {pen.x, pen.y - baselineInBox}};
    Bitmap& bitmap = result.bitmap;
    bitmap.pixels.assign(static_cast<std::size_t>(bitmap.width) * bitmap.height, {255, 255, 255, 0});
    for (const auto& glyph : shaped.glyphs) {
        const Vec2 origin = pen + glyph.at * pixelSize;
        // A glyph that starts up to one em past the right edge may still reach back into a bitmap
        // cut at maxImageSide.
        if (origin.x < bitmap.width + pixelSize) glyph.face->fill(glyph.id, pixelSize, origin, bitmap);
    }
    return result;
}

}  // namespace vemora
