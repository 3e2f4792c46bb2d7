#pragma once

#include "art/brush/bitmap.h"

#include <filesystem>

namespace vemora::art {

/// Writes a JPEG if the path ends in ".jpg" and a PNG otherwise, making its folder first. Throws on failure.
void save(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace vemora::art
