/*
 * Runs the lucky door's animation from a repeating timer: random doors first, the drawn one on the
 * last hop, then the rate. The doors are held by reference and have to outlive the hops.
 */
#include "screens/dice/lucky_door.h"

#include <fmt/format.h>

#include <cmath>

#include "app/app.h"
#include "base/random.h"
#include "engine/image.h"

namespace vemora::dice {
namespace {

constexpr int hopCount = 20;
constexpr double glyphOverlap = 10;

}  // namespace

LuckyDoorReel::LuckyDoorReel(App& app, const Doors& doors, net::LuckyDoor lucky) : Group(app.engine) {
    add<Image>({.picture = app.assets.frame("minigame", "layout_doimau"), .size = bauCuaDoorSize});
    isVisible = false;

    const auto hop = [this, &app, &doors, lucky](Timer& timer) {
        const bool isLast = timer.count == hopCount;
        // Hidden until the first hop, as it has no door's position before.
        isVisible = true;
        setPosition(doors[isLast ? lucky.pot : app.random.between(1, net::doorCount)].centre);
        // Each pause grows by more than the last: the first hop adds 7, the twentieth 26.
        timer.delay += 5 + timer.count + 1;
        if (isLast) showRate(app, lucky.rate);
    };
    every(10, hop, hopCount);
}

void LuckyDoorReel::showRate(App& app, double rate) {
    double right = 0;
    // The sign is dropped and two decimals are kept, so -2.456 becomes "x2.46", with one picture
    // for each character.
    for (const char letter : fmt::format("x{}", std::round(std::abs(rate) * 100) / 100)) {
        const bool isDot = letter == '.';
        const auto& glyph =
            add<Image>({.picture = app.assets.frame("button", isDot ? "char_dot" : std::string("char_") + letter),
                        .size = {isDot ? 21 : 50, 50},
                        .at = {right, 0},
                        .anchor = anchors::right});
        right += glyph.width() - glyphOverlap;
    }
}

}  // namespace vemora::dice
