#pragma once

#include "art/brush/bitmap.h"
#include "art/press/catalogue.h"

#include <filesystem>
#include <span>

namespace vemora::art {

/// A picture with its pixels, at double size unless it is `plainOnly`.
struct Print {
    Picture picture;
    Bitmap pixels;
};

/// Packs the frames and writes "<stem>.png", "<stem>@2x.png" and the descriptor "<stem>.json".
void writeAtlas(std::span<const Print> frames, const std::string& stem);

/// Writes the pictures side by side on the theme's background, each above its name.
void writeContactSheet(std::span<const Print> prints, const std::filesystem::path& path);

}  // namespace vemora::art
