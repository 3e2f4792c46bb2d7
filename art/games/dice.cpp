// The dice, the discs, and the blue-and-white porcelain that they are shaken in.

#include "art/families.h"
#include "art/games/fairground.h"
#include "art/games/treasures.h"

#include <array>

namespace vemora::art {
namespace {

constexpr Ink cobalt = rgb(0x1c46a0), glaze = rgb(0xf4f8fb);

/// A lotus petal in underglaze blue that points outwards from the origin.
Shape petal(double from, double to, double width) {
    // The path is 100 long and about 100 wide with its base on the origin. Scaling comes before
    // the move, so the base lands exactly at `from` and the tip at `to`: petal(14, 72, 46) is
    // squeezed to 0.58 of its length and then raised by 14. Wreaths are made by turning the result
    // round the origin.
    return path("M0 0 C-70 -20 -60 -70 0 -100 C60 -70 70 -20 0 0 Z")
        .scaled(width / 100, (to - from) / 100)
        .at(0, -from);
}

void dish(Canvas& c) {
    shadow(c, circle(129), 5);
    c.fill(circle(130), radial({glaze, glaze, glaze, rgb(0xc9d6e2)}, 0.42, 0.38));
    c.stroke(circle(121), cobalt, 9);
    // Dots 3.6 wide sit in the middle of the 9-wide blue band, one every 7.5 degrees.
    c.fill(circle(1.8).at(0, -121).around(48), glaze);
    const Shape scroll =
        path("M-20 -104 C-12 -118 -2 -108 0 -104 C3 -96 14 -92 21 -104 M-4 -109 C-14 -96 -4 -95 -7 -101");
    c.stroke(scroll.around(16), cobalt.alpha(0.85), 1.7);
    // The first `around` makes a five-dot blossom about the origin; only then is it moved out and
    // repeated 16 times. Moving it first would spread the five dots round the whole dish.
    c.fill((circle(2.3).at(0, -3.4).around(5)).at(11, -107).around(16), cobalt);
    c.fill(circle(91), radial({rgb(0xcfe8e6), rgb(0xb2d6d8), rgb(0x8fb9c4)}, 0.55, 0.6));
    c.stroke(petal(14, 72, 46).around(8) + circle(12), cobalt.alpha(0.16), 1.5);
    c.innerGlow(circle(91), rgb(0x24486b, 0.55), 9);
    c.stroke(circle(92), cobalt, 2);
    goldRim(c, circle(129), 3);
    c.stroke(arc(113, -70, -20), ink::white.alpha(0.55), 5);
}

/// Upside down and seen from above, with its foot in the middle.
void bowl(Canvas& c) {
    const Shape dome = circle(81);
    c.glow(dome.at(0, 2), ink::black, 4);
    c.fill(dome, radial({cobalt.lighter(0.25), cobalt, cobalt.darker(0.25)}));
    c.stroke(circle(75), glaze, 5);
    c.fill(circle(1.3).at(0, -75).around(32), cobalt);
    // The gold-edged petals are turned by 15 degrees, half the 30-degree spacing, so they show
    // between the white ones painted over them next.
    c.outlined(petal(36, 69, 24).turned(15).around(12), cobalt.lighter(0.45), ink::gold, 1);
    c.outlined(petal(30, 66, 26).around(12), glaze, cobalt.darker(0.3), 1.2);
    c.fill(petal(34, 57, 9).around(12), cobalt);
    // This shading goes over the finished pattern, so that petals and glaze darken together
    // towards the edge. The foot is painted afterwards and keeps its own light.
    c.fill(dome,
           radial({ink::white.alpha(0.3), ink::white.alpha(0), rgb(0x081433, 0.18), rgb(0x081433, 0.7)}, 0.38, 0.32));
    c.glow(ellipse(44, 13).turned(-40).at(-38, -44), ink::white.alpha(0.9), 5);
    shadow(c, circle(33), 4);
    c.outlined(circle(32), slant({rgb(0xc2cfdd), ink::white}), slant({ink::white, rgb(0xb4c2d3)}), 6);
    c.stroke(circle(24), cobalt, 1.2);
    c.fill(words("Lộc", 20, Font::Serif), cobalt);
    goldRim(c, dome, 2);
}

void countdownRing(Canvas& c) {
    c.fill(circle(39), radial({rgb(0x7d0a2c), ink::night}));
    goldRim(c, circle(39), 3);
    constexpr int ticks = 20;
    for (int i = 0; i < ticks; ++i) {
        // Each tick covers 7 of its 18 degrees. Opacity climbs from 0.15 through 0.575 at tick 10
        // to about 0.96 at the last. Multiplying by 0.85 first keeps the division out of whole
        // numbers, where it would give 0.
        c.stroke(arc(33, i * 18, i * 18 + 7), ink::gold.lighter(0.03 * i).alpha(0.15 + 0.85 * i / ticks), 3.5);
    }
}

Motif disc(Ink colour) {
    // The painter outlives this call, so it captures the colour by value.
    return [=](Canvas& c) {
        // The radius follows the tile: 42 wide gives 18, with 3 units left for outline and shadow.
        const double radius = c.width() / 2 - 3;
        shadow(c, circle(radius), 1.5);
        c.outlined(circle(radius), radial({colour.lighter(0.5), colour, colour.darker(0.3)}, 0.35, 0.3), ink::deepGold,
                   1.5);
        c.stroke(circle(radius * 0.66), slant({colour.darker(0.3), colour.lighter(0.5)}), 1.3);
    };
}

Motif roadBead(Ink colour, std::string_view letter, Ink lettered) {
    // The capture copies the view and not the characters, so the letter must be a literal or other
    // lasting text.
    return [=](Canvas& c) {
        c.outlined(circle(13), radial({colour.lighter(0.4), colour, colour.darker(0.3)}, 0.35, 0.3), ink::gold, 1.4);
        c.fill(words(letter, 16), lettered);
    };
}

struct Door {
    std::string_view name;
    Ink colour;
    Motif picture;
};

void doorPicture(Canvas& c, const Door& door) {
    // The medallion sits 5 units high to make room for the name plate, which overlaps its lower
    // edge.
    const Shape medallion = circle(71).at(0, -5);
    shadow(c, medallion, 4);
    c.fill(medallion, radial({ink::white, ink::ivory, door.colour.lighter(0.5)}));
    // The beams start from the origin, so the canvas is shifted to the medallion's centre.
    c.placed({.y = -5}, [&] { rays(c, 71, 14, door.colour.alpha(0.4)); });
    c.stroke(circle(66).at(0, -5), door.colour, 5);
    goldRim(c, medallion, 5);
    show(c, door.picture, {.y = -9, .scale = 1.08});
    // Gloss is not named here and therefore keeps its default of 0.28.
    plate(c, pill(88, 27).at(0, 66), door.colour, {.rim = 2, .shadow = 2});
    caption(c, words(door.name, 17).at(0, 68), ink::white);
}

}  // namespace

void addDice(Catalogue& catalogue) {
    Sheet& sheet = catalogue.sheet("img_v3/minigame_sheet");
    sheet.add("1_dia", 274, 276, dish);
    sheet.add("2_bat", 171, 173, bowl);
    sheet.add("3_time", 83, 85, countdownRing);
    sheet.add("vi_0", 42, 42, disc(rgb(0xe01420)));
    sheet.add("vi_1", 42, 42, disc(ink::ivory));
    sheet.add("vi_tai", 30, 30, roadBead(ink::red, "T", ink::white));
    sheet.add("vi_xiu", 30, 30, roadBead(ink::ivory, "X", ink::night));
    sheet.add("Layout_xucxac", 52, 52,
              [](Canvas& c) { c.outlined(c.area(1, 10), shaded(ink::ivory), ink::deepGold, 1); });

    // The position fixes the file number: the third door, GÀ, becomes pot_3 and dice_3. Reordering
    // the list swaps pictures under unchanged names.
    const std::array<Door, 6> doors{{{"HƯƠU", rgb(0x9a5a1c), creature("🦌")},
                                     {"BẦU", ink::green, gourd},
                                     {"GÀ", ink::red, creature("🐓")},
                                     {"CÁ", ink::blue, creature("🐟")},
                                     {"CUA", ink::violet, creature("🦀")},
                                     {"TÔM", rgb(0x0e9c96), creature("🦐")}}};
    for (int face = 1; face <= 6; ++face) {
        const std::string number = std::to_string(face);
        const Door& door = doors[face - 1];
        // Capturing the reference `door` by value copies the Door itself, so the painter does not
        // depend on the local array.
        sheet.add("pot_" + number, 174, 196, [=](Canvas& c) { doorPicture(c, door); });
        sheet.add("xucxac_" + number, 68, 73, [=](Canvas& c) { die(c, {.y = -3, .scale = 0.63}, face); });
        sheet.add("dice_" + number, 72, 72, [=](Canvas& c) {
            // Zero is passed in place of a pip count, because the door's picture takes the middle
            // of this die.
            die(c, {.y = -2, .scale = 0.63}, 0);
            c.outlined(circle(25).at(0, -3), door.colour.alpha(0.15), door.colour, 1.5);
            show(c, door.picture, {.y = -3, .scale = 0.46});
        });
    }
}

}  // namespace vemora::art
