/*
 * Draws shapes, paints, soft shadows and emoji on a Bitmap through one cairo context. Fills and
 * strokes go through use, which sets both the current path and the source, so a paint is always
 * measured against the shape it colours. The methods that take a Drawing change the context's
 * state, run the callback and put the state back, so they can be nested. Blurs leave cairo and
 * work on the pixels: softMask does so on a small bitmap of its own, blur on the target, which
 * must therefore outlive the canvas.
 */
#include "art/brush/canvas.h"

#include "art/brush/bitmap.h"
#include "art/brush/type.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vemora::art {
namespace {

using Pattern = Owned<cairo_pattern_t, cairo_pattern_destroy>;

/// A gradient over the unit square.
Pattern gradient(const Paint& paint) {
    if (paint.kind == Paint::Kind::Radial) {
        // The outer circle grows by half the focus's distance from the centre, so that it still
        // encloses the focus. A focus at (0.5, 0) lies 0.5 away and gives a radius of 0.75.
        const double reach = 0.5 + std::hypot(paint.focusX - 0.5, paint.focusY - 0.5) / 2;
        return Pattern(cairo_pattern_create_radial(paint.focusX, paint.focusY, 0, 0.5, 0.5, reach));
    }
    // The comparisons yield 0 or 1 for the end point: Down ends at (0, 1), Across at (1, 0) and
    // Slant at (1, 1).
    return Pattern(
        cairo_pattern_create_linear(0, 0, paint.kind != Paint::Kind::Down, paint.kind != Paint::Kind::Across));
}

}  // namespace

Canvas::Canvas(Bitmap& target, double pixelsPerUnit)
    : target_(target),
      context_(cairo_create(target.surface())),
      width_(target.width() / pixelsPerUnit),
      height_(target.height() / pixelsPerUnit) {
    cairo_scale(context_, pixelsPerUnit, pixelsPerUnit);
    cairo_translate(context_, width_ / 2, height_ / 2);
    cairo_set_line_join(context_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(context_);
}

Shape Canvas::area(double margin, double radius) const {
    return box(width_ - 2 * margin, height_ - 2 * margin, radius);
}

void Canvas::use(const Paint& paint, const Shape& shape) {
    shape.trace(context_);
    if (paint.stops.size() == 1) {
        const Ink ink = paint.stops.front().ink;
        cairo_set_source_rgba(context_, ink.r, ink.g, ink.b, ink.a);
        return;
    }
    const Pattern pattern = gradient(paint);
    for (const auto& [at, ink] : paint.stops)
        cairo_pattern_add_color_stop_rgba(pattern.get(), at, ink.r, ink.g, ink.b, ink.a);
    const Box bounds = shape.bounds();
    // A straight level or upright line has no height or width, and the floor keeps the division
    // below from failing.
    const double width = std::max(bounds.width, 0.5), height = std::max(bounds.height, 0.5);
    // Cairo's pattern matrix leads from the drawing to the pattern, hence the inverse scale. For
    // bounds centred on 10 and 20 wide, x = 0 maps to 0 and x = 20 to 1.
    const cairo_matrix_t toUnit{1 / width, 0, 0, 1 / height, 0.5 - bounds.x / width, 0.5 - bounds.y / height};
    cairo_pattern_set_matrix(pattern.get(), &toUnit);
    cairo_set_source(context_, pattern.get());
}

void Canvas::fill(const Shape& shape, const Paint& paint) {
    use(paint, shape);
    cairo_fill(context_);
}

void Canvas::stroke(const Shape& shape, const Paint& paint, double width) {
    use(paint, shape);
    cairo_set_line_width(context_, width);
    cairo_stroke(context_);
}

void Canvas::outlined(const Shape& shape, const Paint& paint, const Paint& edge, double width) {
    fill(shape, paint);
    stroke(shape, edge, width);
}

void Canvas::softMask(const Shape& shape, Ink ink, double radius, bool inverted) {
    // A blur needs little detail, so the mask is made at whatever scale turns the radius into a few pixels.
    constexpr int reach = 4, margin = reach + 2;
    // A radius of 20 gives a scale of 0.2, so a shape 100 wide needs a mask of 20 pixels plus
    // margins. Radii under 1.5 count as 1.5, which limits the size of the mask.
    const double scale = reach / std::max(radius, 1.5);
    const Box bounds = shape.bounds();
    Bitmap mask(int(bounds.width * scale) + 2 * margin, int(bounds.height * scale) + 2 * margin);
    {
        Canvas canvas(mask, scale);
        const Shape centred = shape.at(-bounds.x, -bounds.y);
        // The inverted mask is ink with a hole, and the blur carries ink into the hole. The margin
        // is wider than the blur's reach, so the fading at the mask's own border stays clear of
        // the shape's edge.
        canvas.fill(inverted ? canvas.area() : centred, ink);
        if (inverted) canvas.erase(centred);
    }
    mask.blur(reach, reach);
    placed({bounds.x, bounds.y, 1 / scale}, [&] {
        cairo_set_source_surface(context_, mask.surface(), -mask.width() / 2.0, -mask.height() / 2.0);
        cairo_pattern_set_filter(cairo_get_source(context_), CAIRO_FILTER_BILINEAR);
        cairo_paint(context_);
    });
}

void Canvas::glow(const Shape& shape, Ink ink, double radius) {
    softMask(shape, ink, radius, false);
}

void Canvas::innerGlow(const Shape& shape, Ink ink, double radius) {
    // The clip hides the ink that the inverted mask holds outside the shape.
    clipped(shape, [&] { softMask(shape, ink, radius, true); });
}

void Canvas::erase(const Shape& shape) {
    cairo_set_operator(context_, CAIRO_OPERATOR_CLEAR);
    fill(shape, ink::black);
    // The operator returns to OVER, whatever it was before.
    cairo_set_operator(context_, CAIRO_OPERATOR_OVER);
}

void Canvas::emoji(std::string_view text, double size, Point centre) {
    const Bitmap picture = emojiPicture(text);
    placed({centre.x, centre.y, size / picture.height()}, [&] {
        cairo_set_source_surface(context_, picture.surface(), -picture.width() / 2.0, -picture.height() / 2.0);
        cairo_paint(context_);
    });
}

void Canvas::placed(Placement placement, const Drawing& drawing) {
    cairo_save(context_);
    // Cairo applies the last transform first: a drawing is scaled and squashed along its own axes,
    // then turned, then moved.
    cairo_translate(context_, placement.x, placement.y);
    cairo_rotate(context_, placement.turn * std::numbers::pi / 180);
    cairo_scale(context_, placement.scale, placement.scale * placement.squash);
    drawing();
    cairo_restore(context_);
}

void Canvas::clipped(const Shape& shape, const Drawing& drawing) {
    placed({}, [&] {
        shape.trace(context_);
        cairo_clip(context_);
        drawing();
    });
}

void Canvas::faded(double alpha, const Drawing& drawing) {
    // The drawing is collected in a group and laid down once, so overlapping parts do not show
    // through each other. The group also saves the state, which undoes the operator that tinted
    // sets inside it.
    cairo_push_group(context_);
    drawing();
    cairo_pop_group_to_source(context_);
    cairo_paint_with_alpha(context_, alpha);
}

void Canvas::tinted(const Paint& paint, const Drawing& drawing) {
    faded(1, [&] {
        drawing();
        // ATOP colours only what the drawing has covered, while the gradient still spans the whole
        // canvas area.
        cairo_set_operator(context_, CAIRO_OPERATOR_ATOP);
        use(paint, area());
        cairo_paint(context_);
    });
}

void Canvas::blur(double radiusX, double radiusY) {
    const double pixelsPerUnit = target_.width() / width_;
    // Pending drawing has to reach the pixels before they are changed directly. The radii ignore
    // any current placement, and one below two pixels has no effect.
    cairo_surface_flush(target_.surface());
    target_.blur(int(radiusX * pixelsPerUnit), int(radiusY * pixelsPerUnit));
}

}  // namespace vemora::art
