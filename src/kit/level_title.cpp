/*
 * Turns a level into a band and a number of half stars, then draws five star pictures from them.
 * The rule needs no `App` and draws nothing, so it can be asked for the title alone.
 */
#include "kit/level_title.h"

#include <array>

#include "app/app.h"
#include "engine/image.h"
#include "engine/text.h"

namespace vemora {
namespace {

struct Band {
    const char* title;
    const char* starColour;
    bool hasImage;
};

constexpr int levelsPerBand = 10;
// One row for ten levels, from 0 up; the last row also takes every level beyond.
constexpr std::array<Band, 5> bands{{{"Gà", "dong", false},
                                     {"Nghiệp Dư", "bac", false},
                                     {"caothu", "vang", true},
                                     {"vuabai", "vang", true},
                                     {"thanbai", "vang", true}}};

constexpr int starCount = 5;
constexpr Size starSize{26, 24};
constexpr double starPitch = starSize.width + 5;

std::string starFrame(const LevelTitle& level, int slot) {
    // With 7 halves, slots 0 to 2 are full, slot 3 gets 7 - 6 = 1 and slot 4 falls below 0. The
    // empty star is the same in every band.
    const int halves = level.halfStars - 2 * slot;
    if (halves <= 0) return "star_vang_3";
    return "star_" + level.starColour + (halves == 1 ? "_2" : "_1");
}

}  // namespace

LevelTitle LevelTitleRule(int allLevel) {
    const int level = std::max(allLevel, 0);
    const int index = std::min<int>(level / levelsPerBand, bands.size() - 1);
    const Band& band = bands[index];
    // Level 37 gives band 3 and 7 half stars. Level 60 stays in band 4, where 60 - 40 = 20 is
    // capped at 10.
    return {band.title, band.starColour, std::min(level - index * levelsPerBand, 2 * starCount), band.hasImage};
}

LevelStars::LevelStars(App& app, const Options& options) : Group(app.engine, options.at) {
    const LevelTitle level = LevelTitleRule(options.allLevel);
    for (int slot = 0; slot < starCount; ++slot) {
        add<Image>({.picture = app.assets.frame("extra", starFrame(level, slot)),
                    .size = starSize,
                    .at = {(slot - (starCount - 1) / 2.0) * starPitch, 0}});
    }
    if (level.hasImage) return;

    const bool isBelow = options.caption == Caption::below;
    // The stars must be in before the bounds are read: they end at 75, so a caption on the right
    // starts at 83.
    add<Text>({.text = "(" + level.title + ")",
               .size = 25,
               .at = isBelow ? Vec2{0, 35} : Vec2{localBounds().right + 8, 0},
               .anchor = isBelow ? anchors::centre : anchors::left});
}

}  // namespace vemora
