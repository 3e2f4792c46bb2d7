/*
 * Reads the size of a PNG or JPEG from its header, decodes either to four-byte pixels, and writes
 * PNG files. On the way in the size check comes first: imageSize() reads the header by hand, and
 * decodePngOrJpeg() hands the content to SDL_image only once that size is within bounds. The
 * decoded surface is converted to one pixel format, shrunk if asked, and copied into a Bitmap. No
 * state is kept between calls.
 */
#include "platform/desktop/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/desktop/owned.h"
#include "platform/desktop/private_folders.h"

namespace vemora {
namespace {

// The length is given because the text holds zero bytes, where a view made from the pointer alone
// would end.
constexpr std::string_view pngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view jpegStart = "\xff\xd8";

// Shifts in one byte at a time, highest first: 01 then 02 gives 258. The loop variable is
// unsigned, as a byte from 0x80 up could otherwise spread its sign over the number.
std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes.substr(offset, length)) number = number << 8 | byte;
    return number;
}

Size pngSize(std::string_view bytes) {
    if (bytes.size() < pngStart.size() + 8) return {};
    return {bigEndian(bytes, pngStart.size(), 4), bigEndian(bytes, pngStart.size() + 4, 4)};
}

/// Any of the frame headers, whichever coding it names: the decoder takes the first of them, so this must too.
bool isFrameHeader(std::uint32_t marker) {
    constexpr std::uint32_t huffmanTables = 0xc4, extension = 0xc8, arithmeticTables = 0xcc;
    return marker >= 0xc0 && marker <= 0xcf && marker != huffmanTables && marker != extension &&
           marker != arithmeticTables;
}

/// A restart or temporary marker, which has no length after it.
bool standsAlone(std::uint32_t marker) {
    return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7);
}

/// Walks the segments up to the frame header, as the decoder does.
Size jpegSize(std::string_view bytes) {
    constexpr std::uint32_t padding = 0xff;
    // Nine bytes reach the end of the width in a frame header: two of marker, two of length, one
    // of precision, two of height, two of width.
    for (std::size_t at = jpegStart.size(); at + 9 <= bytes.size() && bigEndian(bytes, at, 1) == padding;) {
        const auto marker = bigEndian(bytes, at + 1, 1);
        if (isFrameHeader(marker)) return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        // A length counts its own two bytes but not the marker's: from 2, a length of 16 leads to
        // 20. Each step is at least one byte, so the walk ends.
        at += marker == padding ? 1 : standsAlone(marker) ? 2 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return {};
}

bool isWithinBounds(Size size) {
    return size.width > 0 && size.height > 0 && size.width <= maxImageSide && size.height <= maxImageSide;
}

/// Halves it while that keeps it at or above `side`, then stretches it the rest of the way: a halving by the linear
/// filter averages each two by two pixels, so that none is skipped.
Owned<SDL_Surface> shrunk(Owned<SDL_Surface> surface, int side) {
    while (surface && std::max(surface->w, surface->h) > side) {
        // With a side of 300, a length of 1000 goes by 0.5 to 500, then by 0.6 to 300, which ends
        // the loop. `side` must be at least 1, as no length is rounded below that.
        const double factor = std::max(0.5, static_cast<double>(side) / std::max(surface->w, surface->h));
        const auto scaled = [factor](int length) {
            return std::max(1, static_cast<int>(std::lround(length * factor)));
        };
        Owned<SDL_Surface> smaller(
            SDL_CreateRGBSurfaceWithFormat(0, scaled(surface->w), scaled(surface->h), 32, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface);
        if (!smaller || SDL_SoftStretchLinear(surface.get(), nullptr, smaller.get(), nullptr) != 0) return {};
        surface = std::move(smaller);
    }
    return surface;
}

int pitch(const Bitmap& bitmap) {
    return bitmap.width * static_cast<int>(sizeof(Rgba));
}

}  // namespace

std::optional<Size> imageSize(std::string_view bytes) {
    const Size size = bytes.starts_with(pngStart)    ? pngSize(bytes)
                      : bytes.starts_with(jpegStart) ? jpegSize(bytes)
                                                     : Size();
    // The empty size that stands for unknown or cut off content fails the bounds too, so it needs
    // no case of its own.
    return isWithinBounds(size) ? std::optional(size) : std::nullopt;
}

std::optional<Bitmap> decodePngOrJpeg(std::string_view bytes, const ImageBounds& bounds) {
    const auto size = imageSize(bytes);
    if (bytes.size() > INT_MAX || !size) return std::nullopt;
    // Zero for `mostPixels` sets no limit.
    if (bounds.mostPixels > 0 && size->width * size->height > static_cast<double>(bounds.mostPixels))
        return std::nullopt;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Owned<SDL_Surface> decoded(IMG_Load_RW(source, SDL_TRUE), SDL_FreeSurface);
    if (!decoded) return std::nullopt;
    Owned<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (rgba && bounds.longestSide > 0) rgba = shrunk(std::move(rgba), bounds.longestSide);
    if (!rgba) return std::nullopt;

    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const Rgba*>(rgba->pixels);
    Bitmap bitmap{rgba->w, rgba->h};
    bitmap.pixels.insert(bitmap.pixels.end(), first, first + rgba->w * rgba->h);
    return bitmap;
}

bool fitsTexture(const Bitmap& bitmap) {
    // The bounds go first, so that a negative side is refused before the cast could turn it into a
    // huge count.
    return isWithinBounds({bitmap.width, bitmap.height}) &&
           bitmap.pixels.size() == static_cast<std::size_t>(bitmap.width) * bitmap.height;
}

void makeGray(Bitmap& bitmap) {
    for (Rgba& pixel : bitmap.pixels) {
        // The weights add up to 256, so white stays 255, while pure red gives 77 * 255 / 256 = 76.
        // The sum is worked out before any channel is overwritten.
        pixel.red = pixel.green = pixel.blue = (77 * pixel.red + 150 * pixel.green + 29 * pixel.blue) / 256;
    }
}

bool savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    if (!fitsTexture(bitmap)) return false;
    std::error_code ignored;
    makePrivateFolders(file.parent_path(), ignored);
    // The surface borrows the bitmap's pixels instead of copying them; the check above ensures
    // that there are as many as SDL will read.
    const Owned<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                           pitch(bitmap), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace vemora
