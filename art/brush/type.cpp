/*
 * Turns text into shapes, and emoji into bitmaps, with Pango and cairo. Both routes lay the text
 * out in typeset, which refuses text that no font can draw. For shapes, outline lets Pango write
 * the glyphs as a cairo path, currentPath copies that path into a Shape, and words and symbol
 * scale the result to the size asked for. Emoji are painted straight into a Bitmap instead.
 */
#include "art/brush/type.h"

#include "art/brush/shape.h"

#include <pango/pangocairo.h>
#include <array>
#include <stdexcept>
#include <string>

namespace vemora::art {
namespace {

using Context = Owned<cairo_t, cairo_destroy>;
using Layout = Owned<PangoLayout, g_object_unref>;

/// Outlines are taken at one size and scaled, so that each font is loaded once.
constexpr double outlineSize = 200;
// Every font is centred by this same height, 142 units, and not by its measured glyphs, so words
// with and without descenders line up.
constexpr double capitalHeight = 0.71 * outlineSize;

Layout typeset(cairo_t* context, std::string_view text, const char* font, double size) {
    Layout layout(pango_cairo_create_layout(context));
    const Owned<PangoFontDescription, pango_font_description_free> description(
        pango_font_description_from_string(font));
    // An absolute size is in device units and does not depend on the screen's resolution; Pango
    // counts it in 1024ths.
    pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description.get());
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout.get(), text.data(), int(text.size()));
    // Pango may quietly take glyphs from another font, so this catches characters that no font
    // has, not a missing font.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        throw std::runtime_error("no installed font can draw \"" + std::string(text) + '"');
    return layout;
}

Shape currentPath(cairo_t* context) {
    const Owned<cairo_path_t, cairo_path_destroy> traced(cairo_copy_path(context));
    Shape shape;
    // The length counts the header together with its points, so it leads to the next header, and
    // data[i + n] is the nth point.
    for (int i = 0; i < traced->num_data; i += traced->data[i].header.length) {
        const auto point = [&](int n) { return Point{traced->data[i + n].point.x, traced->data[i + n].point.y}; };
        switch (traced->data[i].header.type) {
            case CAIRO_PATH_MOVE_TO: shape.moveTo(point(1)); break;
            case CAIRO_PATH_LINE_TO: shape.lineTo(point(1)); break;
            case CAIRO_PATH_CURVE_TO: shape.curveTo(point(1), point(2), point(3)); break;
            case CAIRO_PATH_CLOSE_PATH: shape.close(); break;
        }
    }
    return shape;
}

Shape outline(std::string_view text, const char* font) {
    // A boundless surface, since glyphs that lie far outside a surface are dropped from the path.
    const Owned<cairo_surface_t, cairo_surface_destroy> page(
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Context context(cairo_create(page.get()));
    const Layout layout = typeset(context.get(), text, font, outlineSize);
    pango_cairo_layout_path(context.get(), layout.get());

    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    const double firstBaseline = double(pango_layout_get_baseline(layout.get())) / PANGO_SCALE;
    // The height of all lines but the first. Two lines that are 480 high together give 240, so the
    // text rises by a further 120 and its middle lands on the origin.
    const double furtherLines = height - double(height) / pango_layout_get_line_count(layout.get());
    return currentPath(context.get()).at(-width / 2.0, capitalHeight / 2 - firstBaseline - furtherLines / 2);
}

}  // namespace

Shape words(std::string_view text, double size, Font font, double maxWidth) {
    // The order must match the Font enumeration, whose value is the index.
    constexpr std::array names{"Roboto Heavy",           "Roboto Bold",         "Roboto Medium",
                               "Roboto Condensed, Bold", "Roboto Heavy Italic", "Noto Serif Bold"};
    const Shape shape = outline(text, names.at(std::size_t(font))).scaled(size / outlineSize);
    const double width = shape.bounds().width;
    // The limit applies to the drawn width, not the advance. Shrinking works about the origin, so
    // the text stays centred, and its height shrinks too.
    return maxWidth > 0 && width > maxWidth ? shape.scaled(maxWidth / width) : shape;
}

Shape symbol(char32_t code, double size) {
    // The conversion writes at most six bytes and no terminator; the zeros that remain end the
    // string.
    std::array<char, 8> text{};
    g_unichar_to_utf8(code, text.data());
    return outline(text.data(), "FontAwesome").fitted(size, size);
}

Bitmap emojiPicture(std::string_view text) {
    constexpr int width = 136, height = 128, fontSize = 109;
    Bitmap picture(width, height);
    const Context context(cairo_create(picture.surface()));
    const Layout layout = typeset(context.get(), text, "Noto Color Emoji", fontSize);
    PangoRectangle drawn;
    pango_layout_get_pixel_extents(layout.get(), &drawn, nullptr);
    // Centres the ink, not the advance. The start is moved back by the ink's own offset: ink 128
    // wide that begins at 4 gives a left of 4, so the layout starts at 0.
    const int left = (width - drawn.width) / 2, top = (height - drawn.height) / 2;
    cairo_move_to(context.get(), left - drawn.x, top - drawn.y);
    pango_cairo_show_layout(context.get(), layout.get());
    return picture;
}

}  // namespace vemora::art
