#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/canvas.h"

namespace vemora {

/// Saves a picture for people to look at: "lobby/zones" becomes gallery/lobby/zones.png in the build folder.
/// An empty picture, or one that cannot be written, fails the test.
void saveToGallery(const Bitmap& picture, std::string_view name);
/// Beside the picture of that name: ("lobby/zones", "covers.txt") is gallery/lobby/zones.covers.txt there.
std::filesystem::path galleryFile(std::string_view name, std::string_view extension);
/// Writes the notes beside the picture, or removes those of an earlier run when there are none.
void saveGalleryNotes(std::string_view name, std::string_view extension, std::string_view notes);

/// True when red, green and blue each differ by at most `tolerance`.
bool isNear(Rgba actual, Rgba expected, int tolerance = 3);
std::ostream& operator<<(std::ostream& stream, Rgba color);

}  // namespace vemora
