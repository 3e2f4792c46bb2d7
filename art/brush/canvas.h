#pragma once

#include "art/brush/paint.h"
#include "art/brush/shape.h"

#include <functional>

namespace vemora::art {

class Bitmap;

struct Placement {
    double x = 0, y = 0, scale = 1, turn = 0;
    /// A further factor on the height alone, for things seen at a slant.
    double squash = 1;
};

/// What a picture is drawn on. The origin is the picture's centre, and a unit is a pixel of the plain-size file.
class Canvas {
public:
    using Drawing = std::function<void()>;

    Canvas(Bitmap& target, double pixelsPerUnit);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    [[nodiscard]] double width() const { return width_; }
    [[nodiscard]] double height() const { return height_; }
    /// The whole picture, less a margin.
    [[nodiscard]] Shape area(double margin = 0, double radius = 0) const;

    void fill(const Shape& shape, const Paint& paint);
    void stroke(const Shape& shape, const Paint& paint, double width);
    /// Fills a shape and draws its edge.
    void outlined(const Shape& shape, const Paint& paint, const Paint& edge, double width);
    /// A blurred copy of the shape that reaches `radius` beyond it: a halo, or in black a shadow.
    void glow(const Shape& shape, Ink ink, double radius);
    /// Light or shade that falls inwards from the shape's edge.
    void innerGlow(const Shape& shape, Ink ink, double radius);
    /// Makes the shape transparent again.
    void erase(const Shape& shape);
    /// A picture of the colour emoji font, about `size` high.
    void emoji(std::string_view text, double size, Point centre = {});

    void placed(Placement placement, const Drawing& drawing);
    void clipped(const Shape& shape, const Drawing& drawing);
    void faded(double alpha, const Drawing& drawing);
    /// Lays the paint over whatever the drawing covers.
    void tinted(const Paint& paint, const Drawing& drawing);
    /// Blurs everything drawn so far.
    void blur(double radiusX, double radiusY);

private:
    void use(const Paint& paint, const Shape& shape);
    void softMask(const Shape& shape, Ink ink, double radius, bool inverted);

    Bitmap& target_;
    cairo_t* context_;
    double width_, height_;
};

}  // namespace vemora::art
