#pragma once

#include <cairo.h>
#include <cstdint>
#include <memory>

namespace vemora::art {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        release(object);
    }
};

/// Owns an object of a C library.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Premultiplied ARGB pixels, transparent at first.
class Bitmap {
public:
    explicit Bitmap(int width = 1, int height = 1);

    [[nodiscard]] int width() const { return cairo_image_surface_get_width(surface()); }
    [[nodiscard]] int height() const { return cairo_image_surface_get_height(surface()); }
    [[nodiscard]] cairo_surface_t* surface() const { return surface_.get(); }
    [[nodiscard]] std::uint32_t* row(int y) const;

    /// Half as wide and high, each pixel the mean of four.
    [[nodiscard]] Bitmap halved() const;
    /// The smallest rectangle that holds every visible pixel.
    [[nodiscard]] PixelRect visibleArea() const;
    /// Copies an area of another bitmap to (x, y), and repeats its edge pixels for a further `apron` all round.
    void paste(const Bitmap& source, PixelRect area, int x, int y, int apron);
    void blur(int radiusX, int radiusY);

private:
    Owned<cairo_surface_t, cairo_surface_destroy> surface_;
};

}  // namespace vemora::art
