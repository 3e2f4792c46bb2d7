/*
 * Paints two pictures with a blue tint and samples the screenshot, to show that the tint colours
 * the faces while the edges stay more red than blue.
 */
#include <gtest/gtest.h>

#include "app/assets.h"
#include "engine/engine.h"
#include "engine/group.h"
#include "engine/image.h"
#include "support/gallery.h"
#include "support/test_platform.h"

namespace vemora {
namespace {

TEST(TintedPlate, TakesTheTintButKeepsItsGoldEdge) {
    TestPlatform system;
    Engine engine(system.platform());
    Assets assets(engine.pictures(), system.log, "img_v3");
    const Color blue = Color::rgb(0, 0, 255);
    engine.stage().add<Image>({.picture = assets.frame("button", "btn"), .at = {100, 100}, .color = blue});
    engine.stage().add<Image>({.picture = assets.image("/layout_nho.png"), .at = {600, 400}, .color = blue});

    const Bitmap shot = system.canvas.screenshot(engine.paint());
    saveToGallery(shot, "art/tinted_plates");
    for (const Rgba face : {shot.at(100, 110), shot.at(600, 480)}) EXPECT_GT(face.blue, face.red + 100);
    // The samples depend on where the plates stand: x 16 is 84 left of the first plate's position,
    // and x 310 is 290 left of the second's.
    for (const Rgba edge : {shot.at(16, 100), shot.at(310, 400)}) EXPECT_GT(edge.red, edge.blue + 100);
}

}  // namespace
}  // namespace vemora
