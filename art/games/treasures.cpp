/*
 * Paints prizes and slot symbols as small layered pictures round the origin. Each builds from back
 * to front, with shadows and hidden parts first and highlights last, so the order of calls decides
 * what covers what. Functions that take just a canvas can serve directly as motifs, while a
 * jewel's colour is bound in the motif it returns and a jar's glaze must be bound by the caller.
 * Nothing is kept between calls.
 */
#include "art/games/treasures.h"

namespace vemora::art {
namespace {

// The brightest stop is the third of six, left of the middle, so rounded metal seems lit from the
// left.
Paint polishedGold() {
    return across({rgb(0xb5741a), rgb(0xffe88a), rgb(0xfffbe0), rgb(0xf5c244), rgb(0xdd9a24), rgb(0x9a5a10)});
}

void glint(Canvas& c, const Shape& shape) {
    c.glow(shape, ink::white.alpha(0.8), 2.5);
}

}  // namespace

void jar(Canvas& c, Ink glaze) {
    const Shape body = path("M-25 -22 C-62 -6 -54 40 -24 48 L24 48 C54 40 62 -6 25 -22 Z");
    shadow(c, body);
    // The ears and the foot come before the body, which hides their inner parts.
    for (const Shape& ear : {circle(9).at(-44, -10), circle(9).at(44, -10)}) goldRim(c, ear, 4);
    c.outlined(pill(56, 9).at(0, 48), polishedGold(), ink::umber, 1.2);
    c.outlined(body, radial({glaze.lighter(0.45), glaze, glaze.darker(0.6)}, 0.35, 0.3), ink::umber, 1.6);
    c.clipped(body, [&] {
        // The ellipse is 30 high and centred 15 above y, so its lower edge touches y: for -10 the
        // centre is at -25. Being wider than the jar, it reads as a band curving round the belly.
        for (const double y : {-10.0, 41.0}) goldRim(c, ellipse(130, 30).at(0, y - 15), 2.5);
    });
    glint(c, ellipse(7, 22).turned(18).at(-35, 8));
    c.outlined(star(21, 15, 4).at(0, 16), goldLeaf(), ink::umber, 1.2);
    c.fill(words("HŨ", 16).at(0, 17), glaze.darker(0.5));
    halo(c, {0, -34}, 32, ink::paleGold.alpha(0.8));
    // The coins run from the top of the heap downwards, so the later, lower ones lie in front. The
    // turn grows with the distance from the middle: x = -23 gives -46, leaning outwards.
    for (const Point p : {Point{0, -44}, {-13, -39}, {13, -40}, {-23, -31}, {23, -31}, {-8, -31}, {8, -32}}) {
        coin(c, {.x = p.x, .y = p.y, .turn = p.x * 2, .squash = 0.85}, 10);
    }
    // The mouth follows the coins and covers the feet of the lowest, so that they seem to sit
    // inside the jar.
    c.outlined(pill(70, 11).at(0, -23), polishedGold(), ink::umber, 1.2);
    sparkle(c, {24, -42}, 10);
}

Motif jewel(Ink colour) {
    return [=](Canvas& c) { ruby(c, {.scale = 1.05}, colour); };
}

void goldIngot(Canvas& c) {
    ingot(c, {.scale = 1.1});
    sparkle(c, {42, -18}, 13);
}

void luckyEnvelope(Canvas& c) {
    // Goes first so that the envelope covers part of it and the coin peeps out.
    coin(c, {.x = 24, .y = -38, .turn = 20}, 14);
    redEnvelope(c, {.turn = -10});
}

void silkLantern(Canvas& c) {
    // The clip cuts off whatever of the lantern reaches beyond 62 from the centre.
    c.clipped(circle(62), [&] { lantern(c, {.y = -14, .scale = 0.7}, 14); });
}

void apricotFlower(Canvas& c) {
    const Shape leaf = path("M0 0 Q-22 -28 0 -58 Q22 -28 0 0 Z");
    c.outlined(leaf.turned(108) + leaf.turned(-36), shaded(ink::green), ink::green.darker(0.6), 1.2);
    blossom(c, {.scale = 2.3});
}

void pearlShell(Canvas& c) {
    const Ink nacre = rgb(0xf58fc0);
    // The ribs go in pairs from the outside in, so the upright one ends on top. The scale shortens
    // the outer ones: 1 - 66 * 66 / 22000 is about 0.80, against 0.98 at 22.
    for (const double turn : {-66.0, 66.0, -44.0, 44.0, -22.0, 22.0, 0.0}) {
        c.placed({.y = 24, .scale = 1 - turn * turn / 22000, .turn = turn}, [&] {
            c.outlined(path("M0 0 L-14 -58 C-14 -78 14 -78 14 -58 Z"),
                       down({nacre.lighter(0.7), nacre, ink::violet.darker(0.2)}), ink::violet.darker(0.5), 1.2);
        });
    }
    c.outlined(path("M-50 20 Q0 4 50 20 Q42 48 0 48 Q-42 48 -50 20 Z"), down({ink::violet, nacre, nacre.lighter(0.6)}),
               ink::violet.darker(0.5), 1.4);
    halo(c, {0, 6}, 42, ink::white.alpha(0.8));
    c.outlined(circle(22).at(0, 7), radial({ink::white, rgb(0xf1f0ff), rgb(0x9fa6d6)}, 0.35, 0.3), rgb(0x7a74b0), 1);
    sparkle(c, {-9, -3}, 13);
}

void bell(Canvas& c) {
    const Shape body = path("M0 -42 C34 -42 24 8 44 28 L-44 28 C-24 8 -34 -42 0 -42 Z");
    c.placed({.turn = 10}, [&] {
        shadow(c, body);
        goldRim(c, circle(7).at(0, -45), 4);
        // Drawn before the body and the lip, which hide its top and leave the lower part hanging
        // out.
        c.outlined(circle(11).at(0, 37), radial({ink::paleGold, ink::deepGold}, 0.4, 0.6), ink::umber, 1.4);
        c.outlined(body, polishedGold(), ink::umber, 1.6);
        c.stroke(path("M-30 6 Q0 12 30 6"), ink::red, 4);
        c.outlined(pill(94, 12).at(0, 28), polishedGold(), ink::umber, 1.4);
    });
}

void luckySeven(Canvas& c) {
    const Shape seven = path(
        "M-38 -46 L-24 -46 L-22 -41 Q-8 -50 6 -44 Q18 -40 26 -46 L40 -46 L40 -30 Q10 0 10 46 L-26 46 Q-20 6 12 -22 "
        "Q-2 -18 -12 -23 Q-22 -26 -24 -12 L-38 -12 Z");
    c.stroke(seven.at(1, 3), ink::umber, 11);
    goldRim(c, seven, 9);
    c.outlined(seven, down({rgb(0xff8a70), rgb(0xee1c25), rgb(0x8c0410)}), ink::umber, 1);
    gloss(c, seven);
}

void gourd(Canvas& c) {
    c.placed({.turn = 16}, [&] {
        const Shape body =
            path("M0 -42 C22 -42 25 -18 13 -10 C44 2 42 50 0 50 C-42 50 -44 2 -13 -10 C-25 -18 -22 -42 0 -42 Z");
        c.stroke(path("M0 -40 Q-1 -50 8 -53"), rgb(0x6b3d14), 5);
        c.outlined(body, radial({rgb(0xffe58a), rgb(0xf29b1d), rgb(0xb5500c)}, 0.35, 0.45), rgb(0x7a3708), 1.6);
        c.outlined(path("M0 -45 Q-18 -60 -34 -42 Q-16 -32 0 -45 Z"), shaded(ink::green), ink::green.darker(0.5), 1);
        glint(c, ellipse(7, 20).turned(20).at(-20, 14) + ellipse(4, 10).turned(20).at(-10, -29));
        // The ribbon is tied at y = -10, where the body narrows to 13 on either side.
        c.stroke(path("M-14 -10 Q0 -5 14 -10 M10 -9 Q30 -22 31 -9 Q24 -2 10 -9 Q22 4 18 20 M10 -9 Q6 6 8 16"), ink::red,
                 4);
    });
}

}  // namespace vemora::art
