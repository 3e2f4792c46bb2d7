#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/canvas.h"

namespace vemora {

/// Neither side of an image may be longer: a few hostile bytes could otherwise ask for gigabytes.
inline constexpr int maxImageSide = 8192;

/// From the header of a PNG or JPEG file's content. Nothing for any other content, or a size out of bounds.
std::optional<Size> imageSize(std::string_view bytes);
std::optional<Bitmap> decodePngOrJpeg(std::string_view bytes, const ImageBounds& bounds = {});
bool fitsTexture(const Bitmap& bitmap);
void makeGray(Bitmap& bitmap);
/// Makes missing folders.
bool savePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace vemora
