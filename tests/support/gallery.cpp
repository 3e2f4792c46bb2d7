/*
 * Keeps the pictures and notes that tests leave for people in one gallery folder, and compares and
 * prints colours for assertions. Both savers take their path from galleryFile(), so a picture and
 * its notes lie side by side.
 */
#include "support/gallery.h"

#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/desktop/desktop_files.h"
#include "platform/desktop/image_codec.h"

namespace vemora {

std::filesystem::path galleryFile(std::string_view name, std::string_view extension) {
    // Inside the build folder, so that builds of other presets or areas keep galleries of their own.
    const auto buildFolder = Folders::standard().data.parent_path();
    return buildFolder / "gallery" / fmt::format("{}.{}", name, extension);
}

void saveToGallery(const Bitmap& picture, std::string_view name) {
    const auto file = galleryFile(name, "png");
    EXPECT_TRUE(savePng(picture, file)) << "Cannot save " << file;
}

void saveGalleryNotes(std::string_view name, std::string_view extension, std::string_view notes) {
    const auto file = galleryFile(name, extension);
    // With an error code these calls do not throw: a file already absent is no failure, and a
    // folder that cannot be made shows when the stream is checked.
    std::error_code ignored;
    if (notes.empty()) {
        std::filesystem::remove(file, ignored);
        return;
    }
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << notes;
    EXPECT_TRUE(stream.good()) << "Cannot write " << file;
}

bool isNear(Rgba actual, Rgba expected, int tolerance) {
    // The largest channel difference decides, and alpha is ignored: differences of 3, 2 and 0 pass
    // at tolerance 3.
    return std::max({std::abs(actual.red - expected.red), std::abs(actual.green - expected.green),
                     std::abs(actual.blue - expected.blue)}) <= tolerance;
}

std::ostream& operator<<(std::ostream& stream, Rgba color) {
    return stream << fmt::format("rgba({}, {}, {}, {})", color.red, color.green, color.blue, color.alpha);
}

}  // namespace vemora
