/*
 * Paints the card table, the shade over it, the thumbs and pointing hands, and a few small icons.
 * The table is built from the bottom up: shadow, lacquered rail, studs, cloth, then the printing
 * and glow on the cloth, and last the gold rim over the cloth's edge. The studs and the shade rely
 * on the table's dimensions through numbers of their own, so a change to its size must be carried
 * over to them.
 */
#include "art/house/house.h"

namespace vemora::art {
namespace {

/// Brass nails along the middle of the rail.
void railStuds(Canvas& c) {
    // These follow the table's outline, 884 by 486 with corners of 236: 442 - 236 leaves 206
    // straight on each side of the middle. The rail is 34 wide, so its middle lies 17 inside, at
    // 425 by 226, which 206 + 222 * 0.99 and 222 + 4 meet.
    constexpr double straight = 206, radius = 222;
    const auto stud = [&](double x, double y) {
        c.fill(circle(4).at(x, y - 5.5), ink::black.alpha(0.45));
        c.fill(circle(3.4).at(x, y - 7), radial({ink::paleGold, ink::gold, ink::deepGold}, 0.35, 0.3));
    };
    for (const double side : {-1, 1}) {
        // The nails go from -164.8 to 164.8 in steps of 41.2 and stop one step short of 206, where
        // the curved ends take over.
        for (int i = -4; i <= 4; ++i) stud(i * straight / 5, side * (radius + 4));
        for (int i = 0; i <= 16; ++i) {
            const Point p = polar(radius, i * 180.0 / 16);
            stud(side * (straight + p.x * 0.99), p.y * (radius + 4) / radius);
        }
    }
}

/// Printed faintly on the felt, so it is all of one bright colour.
void feltEmblem(Canvas& c) {
    c.stroke(star(81, 72, 16), ink::paleGold, 2.5);
    c.stroke(circle(64), ink::paleGold, 4);
    c.fill(suitShape(1, 88).at(0, -3), ink::paleGold);
    // Erasing last cuts the letter out of the emblem, so whatever lies beneath shows through it
    // and no second colour is needed.
    c.erase(words("V", 44, Font::Serif).at(0, 1));
}

void cardTable(Canvas& c) {
    // The radius shrinks with the inset, so the rings stay concentric and the gap between two of
    // them keeps its width round the bends. ring(34), for one, is 816 by 418 with radius 202.
    const auto ring = [](double inset) { return box(884 - 2 * inset, 486 - 2 * inset, 236 - inset).at(0, -7); };
    c.glow(ring(4).at(0, 12), ink::black.alpha(0.8), 9);
    c.fill(ring(0).at(0, 10), rgb(0x22080a));
    c.fill(ring(0), down({rgb(0x8c2a22), rgb(0x64161a), rgb(0x4c0e14)}));
    c.innerGlow(ring(0), ink::black.alpha(0.8), 10);
    // The translucent strokes lie on one another, so the sheen is strongest along the inner 3 and
    // softens outwards.
    for (const double width : {14, 8, 3}) c.stroke(ring(15), down({rgb(0xffc8a0, 0.16), rgb(0xffc8a0, 0.07)}), width);
    // The lamp above shines on the near side of the lacquered rail.
    gloss(c, ring(2), 0.16);
    c.stroke(ring(6), down({rgb(0xffe0c0, 0.3), rgb(0xffe0c0, 0), rgb(0xffe0c0, 0)}), 2);
    railStuds(c);
    goldRim(c, ring(1), 2);

    const Shape cloth = ring(34);
    c.fill(cloth, radial({rgb(0x18977e), rgb(0x0f7a68), rgb(0x094c46)}, 0.5, 0.45));
    c.clipped(cloth, [&] {
        Scatter chance(2);
        for (int fibre = 0; fibre < 14000; ++fibre) {
            // A braced list, unlike a call's arguments, is read in order whatever the compiler.
            const Point at{int(chance(-410, 410)) + 0.5, int(chance(-220, 210)) + 0.5};
            // Half of the specks lighten the cloth and half darken it. The 0.5 added to whole
            // coordinates sets a speck exactly on one unit square.
            c.fill(box(1, 1).at(at), (fibre % 2 ? ink::white : ink::black).alpha(0.045));
        }
    });
    c.fill(ellipse(760, 380).at(0, -40), radial({rgb(0x7ff0d0, 0.16), rgb(0x7ff0d0, 0.06), rgb(0x7ff0d0, 0)}));
    c.placed({0, -30}, [&] { drumFace(c, 138, ink::paleGold.alpha(0.085)); });
    for (const double x : {-255, 255}) cloud(c, {x, -8, 0.9}, ink::paleGold.alpha(0.16));
    c.stroke(ring(66), ink::gold.alpha(0.45), 2);
    c.stroke(ring(72), ink::gold.alpha(0.2), 1);
    c.innerGlow(cloth, ink::black.alpha(0.75), 26);
    goldRim(c, cloth, 6);
}

/// Drawn over the table: clear where the table stands, and dimming the hall round it.
void lampShade(Canvas& c) {
    const Ink dusk = rgb(0x14030a);
    // The stops count from the ellipse's middle: 0.46 of 1020 by 600 is about 469 by 276, just
    // beyond the table's 442 by 243. The ellipse reaches past the corners of the 1425 by 800
    // picture, so they are dimmed too.
    const Paint falloff{Paint::Kind::Radial, {{0.46, dusk.alpha(0)}, {0.62, dusk.alpha(0.6)}, {0.8, dusk.alpha(0.88)}}};
    c.fill(ellipse(2040, 1200), falloff);
}

/// A thumb that holds a card's corner, nail upwards, 38 by 70.
void thumb(Canvas& c, Placement placement) {
    c.placed(placement, [&] {
        c.outlined(box(35, 68, 17), across({rgb(0xe8a880), rgb(0xffdcbc), rgb(0xeeb28a)}), rgb(0xa8623c), 1);
        c.outlined(box(22, 27, 10).at(0, -15), down({ink::white, rgb(0xffc4bc)}), rgb(0xd08c74), 0.8);
        c.stroke(path("M-9 11 Q0 8 9 11 M-7 17 Q0 15 7 17"), rgb(0xc8845c), 1);
    });
}

Painting pointingHand(bool pressing) {
    return [=](Canvas& c) {
        // The rings are centred near the fingertip and painted first, so the hand lies over them.
        if (pressing) c.stroke(circle(12).at(-8, -26) + circle(20).at(-8, -26), ink::gold, 2.5);
        const Shape hand = path(
            "M-15 6 L-15 -28 C-15 -38 -2 -38 -2 -28 L-2 -10 C0 -16 9 -15 9 -8 C12 -13 19 -11 19 -4 "
            "C23 -8 29 -5 29 1 L29 16 Q28 28 21 36 L-9 36 Q-18 24 -30 10 C-34 2 -24 -4 -15 6 Z");
        const Shape shown = pressing ? hand.scaled(0.92).at(0, 4) : hand.at(0, 8);
        shadow(c, shown, 2);
        c.outlined(shown, down({ink::white, ink::ivory, rgb(0xe6d5ac)}), ink::umber, 2);
    };
}

}  // namespace

void addTable(Catalogue& catalogue) {
    catalogue.image("update/table_4.png", 900, 512, cardTable);
    catalogue.image("bkg_game.png", 1425, 800, lampShade).plainOnly = true;
    catalogue.sheet(sheets::layout).add("logo", 170, 169, feltEmblem);

    Sheet& button = catalogue.sheet(sheets::button);
    button.add("thumb_1", 90, 80, [](Canvas& c) {
        thumb(c, {14, -2, 1.08, 172});
        thumb(c, {-21, 0, 1.14, 180});
    });
    button.add("thumb_2", 38, 70, [](Canvas& c) { thumb(c, {}); });
    button.add("userArrowChat", 32, 34,
               [](Canvas& c) { c.fill(path("M-15 -17 L15 -17 Q8 4 -8 16 Q-4 -2 -15 -17 Z"), ink::white); });
    Sheet& extra = catalogue.sheet(sheets::extra);
    extra.add("touch_hand1", 80, 100, pointingHand(false));
    extra.add("touch_hand2", 80, 100, pointingHand(true));

    catalogue.image("table.png", 180, 104,
                    [](Canvas& c) { plate(c, c.area(8, 44), ink::felt, {.rim = 6, .gloss = 0.08}); });
    catalogue.image("playerIcon.png", 36, 36, [](Canvas& c) { lettering(c, symbol(U'\uf007', 28)); });
    catalogue.image("playIcon.png", 36, 36, [](Canvas& c) { lettering(c, symbol(U'\uf04b', 28)); });
}

}  // namespace vemora::art
