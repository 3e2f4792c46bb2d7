#include "support/gallery.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/desktop/desktop_files.h"
#include "platform/desktop/image_codec.h"

namespace vemora {

void saveToGallery(const Bitmap& picture, std::string_view name) {
    const auto buildFolder = Folders::standard().data.parent_path().parent_path();
    const auto file = buildFolder / "gallery" / fmt::format("{}.png", name);
    EXPECT_TRUE(savePng(picture, file)) << "Cannot save " << file;
}

bool isNear(Rgba actual, Rgba expected, int tolerance) {
    return std::max({std::abs(actual.red - expected.red), std::abs(actual.green - expected.green),
                     std::abs(actual.blue - expected.blue)}) <= tolerance;
}

std::ostream& operator<<(std::ostream& stream, Rgba color) {
    return stream << fmt::format("rgba({}, {}, {}, {})", color.red, color.green, color.blue, color.alpha);
}

}  // namespace vemora
