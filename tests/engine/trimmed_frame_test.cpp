#include <fmt/format.h>

#include <fstream>
#include <functional>

#include "engine/engine_fixture.h"
#include "engine/image.h"
#include "engine/pictures.h"
#include "platform/desktop/image_codec.h"
#include "support/gallery.h"

namespace vemora {
namespace {

constexpr Rgba red{220, 30, 40, 255}, blue{30, 60, 200, 255}, green{40, 180, 60, 255};
constexpr Size whole{24, 16};
/// What of the whole frame the cut one keeps: its visible pixels and a clear one round them.
constexpr Box kept{4, 2, 16, 12};

/// A sheet of two frames, each with a clear pixel between it and the sheet's edge: "whole", 24 by 16, whose pixels
/// show only in its middle and tell every side from the others, and "cut", the same cut to what it shows, as the
/// painter cuts most frames.
std::shared_ptr<ImageSheet> twins(Pictures& pictures, const std::filesystem::path& folder) {
    Bitmap sheet{40, 18, std::vector<Rgba>(40 * 18)};
    const auto paint = [&](int left, int top) {
        for (int y = 3; y < 11; ++y) {
            for (int x = 5; x < 15; ++x) {
                const Rgba colour = x < 8 && y < 6 ? blue : x == 14 ? green : red;
                sheet.pixels[(top + y) * sheet.width + left + x] = colour;
            }
        }
    };
    paint(1, 1);
    // Its kept rectangle starts at (27, 1): the whole frame's (4, 2) lies there.
    paint(27 - 4, 1 - 2);
    const std::string descriptor = fmt::format(
        R"({{"sheet": {{"sheetContentWidth": 40, "sheetContentHeight": 18, "frames": [
            {{"x": 1, "y": 1, "width": 24, "height": 16}},
            {{"x": 27, "y": 1, "width": {}, "height": {}, "sourceX": {}, "sourceY": {},
              "sourceWidth": {}, "sourceHeight": {}}}]}},
            "frameIndex": {{"whole": 1, "cut": 2}}}})",
        kept.width(), kept.height(), kept.left, kept.top, whole.width, whole.height);
    const auto file = folder / "twins.png";
    EXPECT_TRUE(savePng(sheet, file));
    std::ofstream(folder / "twins.json") << descriptor;
    return pictures.sheet(file.string());
}

struct Case {
    const char* name;
    Size size;
    std::function<void(Image&)> setUp = [](Image&) {};
};

// A frame cut to its visible pixels draws as its whole twin does, however it is placed, turned, stretched or coloured.
TEST(TrimmedFrame, DrawsAsItsWholeTwinWhereverItIsPlacedAndHowever) {
    const Case cases[]{
        {"plain", {240, 160}},
        {"mirrored", {240, 160}, [](Image& image) { image.xScale = -1; }},
        {"upside down", {240, 160}, [](Image& image) { image.yScale = -1; }},
        {"turned", {240, 160}, [](Image& image) { image.rotation = 30; }},
        {"anchored at a corner", {240, 160}, [](Image& image) { image.anchor = anchors::bottomRight; }},
        {"stretched", {420, 90}},
        {"gray", {240, 160}, [](Image& image) { image.isGrayscale = true; }},
        {"masked", {300, 300}, [](Image& image) { image.setMask("img/mask.png", 0.85); }},
    };
    // At the design's size, and at a third of it, where a texel covers a fraction of a pixel.
    for (const Size window : {designSize, Size{400, 300}}) {
        EngineRig rig(window);
        const auto sheet = twins(rig.engine.pictures(), rig.system.folder());
        ASSERT_EQ(sheet->frameCount(), 2);
        ASSERT_EQ(sheet->frame(2)->size, whole);

        for (const Case& each : cases) {
            const auto shot = [&](const char* frame) {
                auto& image = rig.stage.add<Image>(
                    {.picture = {sheet, *sheet->getFrameIndex(frame)}, .size = each.size, .at = {CX, CY}});
                each.setUp(image);
                rig.driver.step(100);  // A gray frame is made beside the frame.
                const Bitmap picture = rig.driver.screenshot();
                image.remove();
                rig.driver.step();
                return picture;
            };
            const Bitmap expected = shot("whole"), shown = shot("cut");
            const std::string name = fmt::format("{} in {}x{}", each.name, window.width, window.height);
            int showing = 0, differing = 0;
            for (int y = 0; y < shown.height; ++y) {
                for (int x = 0; x < shown.width; ++x) {
                    showing += expected.at(x, y) != expected.at(0, 0);
                    // Filtering at the edge of a colour may round a step apart.
                    differing += !isNear(shown.at(x, y), expected.at(x, y), 4);
                }
            }
            EXPECT_GT(showing, window.width * window.height / 300) << name;
            EXPECT_EQ(differing, 0) << name;
        }
    }
}

}  // namespace
}  // namespace vemora
