/*
 * Works directly on the 32-bit pixels of a cairo image surface: it halves, measures, copies and
 * blurs them. Averaging rests on two helpers: spread parts a pixel's channels into 16-bit lanes of
 * one word, and mean scales the summed lanes and packs them again. Methods that write through row
 * end with cairo_surface_mark_dirty, because cairo has to be told of changes it did not make
 * itself.
 */
#include "art/brush/bitmap.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace vemora::art {
namespace {

/// A pixel's four channels, 16 bits each, so that up to 257 pixels can be summed in one word.
std::uint64_t spread(std::uint32_t pixel) {
    return (pixel & 0x00ff00ff) | std::uint64_t(pixel & 0xff00ff00) << 24;
}

// The reciprocal is 65536 over the number of pixels summed, rounded down, so no channel can pass
// 255 and spill into the next. Five pixels of 255 give 1275 * 13107, which rounds to 255.
std::uint32_t mean(std::uint64_t sum, std::uint32_t reciprocal) {
    const auto channel = [&](int shift) { return (std::uint32_t(sum >> shift & 0xffff) * reciprocal + 0x8000) >> 16; };
    return channel(0) | channel(32) << 8 | channel(16) << 16 | channel(48) << 24;
}

// Zeros on both sides of the copy let the window run past the ends, so borders fade towards
// transparent. Sums read the copy because the pixels are overwritten on the way.
void blurLine(std::uint32_t* pixels, int count, int stride, int radius, std::vector<std::uint64_t>& copy) {
    copy.assign(count + 2 * radius + 1, 0);
    for (int i = 0; i < count; ++i) copy[radius + i] = spread(pixels[i * stride]);
    const std::uint32_t reciprocal = 0x10000 / (2 * radius + 1);
    std::uint64_t sum = 0;
    for (int i = 0; i < 2 * radius; ++i) sum += copy[i];
    for (int i = 0; i < count; ++i) {
        sum += copy[i + 2 * radius];
        pixels[i * stride] = mean(sum, reciprocal);
        sum -= copy[i];
    }
}

}  // namespace

Bitmap::Bitmap(int width, int height) : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS) throw std::length_error("impossible picture size");
}

// Stepping by the width is enough, since cairo does not pad ARGB32 rows.
std::uint32_t* Bitmap::row(int y) const {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface())) + std::size_t(y) * width();
}

Bitmap Bitmap::halved() const {
    const int columns = width() / 2, rows = height() / 2;
    Bitmap half(columns, rows);
    for (int y = 0; y < rows; ++y) {
        const std::uint32_t *upper = row(2 * y), *lower = row(2 * y + 1);
        std::uint32_t* target = half.row(y);
        for (int x = 0; x < columns; ++x, upper += 2, lower += 2)
            target[x] = mean(spread(upper[0]) + spread(upper[1]) + spread(lower[0]) + spread(lower[1]), 0x4000);
    }
    cairo_surface_mark_dirty(half.surface());
    return half;
}

PixelRect Bitmap::visibleArea() const {
    const int columns = width();
    int left = columns, top = height(), right = -1, bottom = -1;
    for (int y = 0; y < height(); ++y) {
        const std::uint32_t* pixels = row(y);
        for (int x = 0; x < columns; ++x) {
            if (pixels[x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? PixelRect{0, 0, 1, 1} : PixelRect{left, top, right - left + 1, bottom - top + 1};
}

// Nothing is clipped: the area and its apron must fit inside this bitmap, and the area must hold
// at least one pixel.
void Bitmap::paste(const Bitmap& source, PixelRect area, int x, int y, int apron) {
    for (int line = -apron; line < area.height + apron; ++line) {
        const std::uint32_t* from = source.row(area.y + std::clamp(line, 0, area.height - 1)) + area.x;
        std::uint32_t* to = row(y + line) + x;
        std::fill_n(to - apron, apron, from[0]);
        std::copy_n(from, area.width, to);
        std::fill_n(to + area.width, apron, from[area.width - 1]);
    }
    cairo_surface_mark_dirty(surface());
}

void Bitmap::blur(int radiusX, int radiusY) {
    constexpr int passes = 2, widestRadius = 127;
    // Two passes of half the radius add up to the full reach, so a radius of 1 becomes 0 and
    // leaves that direction untouched. The cap gives a window of 255 pixels, which a lane can
    // still sum.
    radiusX = std::min(radiusX / passes, widestRadius);
    radiusY = std::min(radiusY / passes, widestRadius);
    std::vector<std::uint64_t> copy;
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; radiusX > 0 && y < height(); ++y) blurLine(row(y), width(), 1, radiusX, copy);
        for (int x = 0; radiusY > 0 && x < width(); ++x) blurLine(row(0) + x, height(), width(), radiusY, copy);
    }
    cairo_surface_mark_dirty(surface());
}

}  // namespace vemora::art
