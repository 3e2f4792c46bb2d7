/*
 * Draws the ornaments that other pictures borrow: lantern, blossom, bough, drum face, cloud,
 * waves, corner keys and emblem. Most set up a placement and then paint from back to front in
 * fixed local units, so the order of the calls decides what covers what. The bough first grows its
 * wood recursively while it collects bud positions, then dresses those positions with leaves and
 * blossoms. The emblem is built on the drum face.
 */
#include "art/motifs.h"

#include <cmath>

namespace vemora::art {
namespace {

struct Twig {
    Point from;
    double heading, length, thickness;
};

// Draws a twig as five short strokes that swing to either side of one unchanged heading, so it
// zigzags without drifting. Buds are only collected here, because flowers painted now would be
// crossed by wood drawn later. The random numbers come from one shared sequence, so adding,
// removing or moving a call to `chance` changes everything drawn after it.
void grow(Canvas& c, Twig twig, Scatter& chance, std::vector<Point>& buds) {
    constexpr int joints = 5;
    for (int joint = 0; joint < joints; ++joint) {
        const Point step = polar(twig.length / joints, twig.heading + (joint % 2 ? 1 : -1) * chance(5, 22));
        const Point to{twig.from.x + step.x, twig.from.y + step.y};
        c.stroke(line({twig.from, to}), rgb(0x2b120a), twig.thickness);
        c.stroke(line({twig.from, to}).at(0, -twig.thickness / 5), rgb(0x7a4424), twig.thickness * 0.35);
        // Thick wood stays bare. A trunk that starts at 16 thins to 12.8, 10.2, 8.2 and 6.6, so
        // only its last two joints can bud here.
        if (twig.thickness < 9 && chance(0, 60) < twig.length / 4) buds.push_back(to);
        // This ends the recursion: a length of 380 gives side twigs of about 137, those give twigs
        // of about 49, and these are too short to branch.
        if (twig.length > 70 && joint < joints - 1)
            grow(c,
                 {to, twig.heading + (joint % 2 ? 1 : -1) * chance(30, 55), twig.length * 0.36, twig.thickness * 0.5},
                 chance, buds);
        twig.from = to;
        twig.thickness *= 0.8;
    }
    buds.push_back(twig.from);
}

}  // namespace

void lantern(Canvas& c, Placement placement, double cord) {
    c.placed(placement, [&] {
        halo(c, {}, 135, rgb(0xff7a2a, 0.5));
        // The cord goes first so that the body hides its middle. With `cord` 30 it runs from -70
        // to 62, and the body covers it from -42 to 42.
        c.stroke(line({{0, -40 - cord}, {0, 62}}), ink::deepGold, 2);
        c.fill(ellipse(100, 84), radial({rgb(0xffd870), rgb(0xff5a26), rgb(0xd0141e), rgb(0x8c0a18)}, 0.48, 0.52));
        for (const double width : {22, 58, 85}) c.stroke(ellipse(width, 83), ink::gold.alpha(0.6), 1.2);
        const Paint brass = across({ink::deepGold, ink::paleGold, ink::gold, ink::deepGold});
        c.outlined(box(42, 10, 3).at(0, -42) + box(42, 10, 3).at(0, 42), brass, ink::umber, 0.8);
        for (int thread = -3; thread <= 3; ++thread)
            c.stroke(line({{thread * 1.2, 66}, {thread * 2.6, 112}}), down({ink::gold, ink::red, ink::red}), 2);
        c.fill(circle(6).at(0, 62), brass);
    });
}

void blossom(Canvas& c, Placement placement, Ink colour) {
    c.placed(placement, [&] {
        const Shape petals = ellipse(16, 19).at(0, -10.5).around(5);
        c.stroke(petals, colour.mixed(ink::umber, 0.45), 1.2);
        c.fill(petals, radial({colour.mixed(ink::red, 0.55), colour, colour.lighter(0.5)}));
        c.stroke(line({{}, {0, -7}}).around(10), rgb(0xc2480c), 0.7);
        c.fill(circle(1.1).at(0, -8).around(10) + circle(2.4), rgb(0xa8300a));
    });
}

void bough(Canvas& c, Placement placement, std::uint32_t seed) {
    c.placed(placement, [&] {
        Scatter chance(seed);
        std::vector<Point> buds;
        grow(c, {{}, 90, 380, 16}, chance, buds);
        const Shape leaf = path("M0 0 Q10 -16 0 -32 Q-10 -16 0 0 Z");
        // Leaves get a pass of their own before the flowers, so no leaf covers a blossom.
        for (const Point bud : buds)
            if (chance(0, 1) < 0.25) c.fill(leaf.turned(chance(0, 360)).at(bud), shaded(rgb(0x5c9a2c)));
        for (const Point bud : buds) {
            if (chance(0, 1) < 0.3)
                c.fill(circle(4).at(bud), shaded(ink::gold));
            else
                blossom(c, {bud.x, bud.y, chance(0.5, 1.05), chance(0, 72)});
        }
    });
}

void drumFace(Canvas& c, double radius, Ink colour) {
    // The face is laid out for a radius of 100 and scaled: a radius of 60 gives 0.6.
    c.placed({.scale = radius / 100}, [&] {
        c.fill(star(24, 8, 14), colour);
        // The pairs of rings bound the bands that the patterns fill. The dots at 32.5 lie midway
        // between 28 and 37, those at 82.5 between 78 and 87, and the cranes at 64 between 52 and
        // 76.
        for (const double ring : {26, 28, 37, 39, 50, 52, 76, 78, 87, 89, 98, 100}) c.stroke(circle(ring), colour, 0.6);
        c.stroke(circle(2.6).at(0, -32.5).around(24) + circle(2.6).at(0, -82.5).around(60), colour, 0.6);
        c.stroke(star(49, 40, 36) + star(97, 90, 72), colour, 0.6);
        const Shape crane = path("M-17 1 L-6 -1 L-2 -2 L5 -10 L5 -2 L16 -3 L10 0 L16 3 L5 2 L5 10 L-2 2 L-6 2 Z");
        c.fill(crane.at(0, -64).around(10), colour);
    });
}

void cloud(Canvas& c, Placement placement, Ink colour) {
    c.placed(placement, [&] {
        const Shape body = path(
            "M-80 18 Q-55 16 -50 6 C-58 -14 -34 -26 -22 -14 C-20 -42 22 -42 24 -16 "
            "C42 -26 58 -8 48 6 Q58 18 80 14 Q60 30 30 24 Q0 32 -30 24 Q-55 28 -80 18 Z");
        // The fade is a share of the colour's own alpha, so a faint cloud gets a fainter body.
        c.outlined(body, down({colour.alpha(colour.a * 0.45), colour.alpha(0)}), colour, 1.8);
        c.stroke(path("M-22 -14 C-24 8 8 10 9 -8 C9 -20 -7 -20 -6 -9 M48 6 C40 18 22 12 26 0 C29 -6 38 -4 36 3 "
                      "M-50 6 C-44 18 -28 14 -30 4 C-32 -2 -40 0 -38 5"),
                 colour, 1.8);
    });
}

void waves(Canvas& c, double width, double height, double pitch, Ink colour) {
    const Shape scale = arc(pitch * 0.5, -90, 90) + arc(pitch * 0.34, -85, 85) + arc(pitch * 0.18, -80, 80);
    // The counts are for each side of the origin and include one spare, so the waves spill over
    // the area and a caller that needs a clean edge must clip them. With width 123 and pitch 15
    // there are 5 columns each way, reaching 75 where 61.5 is needed. `pitch` must be above zero.
    const int columns = int(width / pitch / 2) + 1, rows = int(height / pitch) + 1;
    for (int row = -rows; row <= rows; ++row) {
        Shape crests;
        for (int column = -columns; column <= columns; ++column)
            crests = crests + scale.at((column + (row % 2) * 0.5) * pitch, row * pitch / 2);
        c.stroke(crests, colour, pitch / 36);
    }
}

void cornerKeys(Canvas& c, double width, double height, double size, Ink colour) {
    // The key is drawn on a grid of 9, scaled, and only then moved to the top left corner, since
    // scaling afterwards would shift the corner too. Mirroring adds the top right, and the flip in
    // the stroke below adds the bottom pair.
    const Shape key = path("M0 9 L0 3 L5 3 L5 0 L3 0 L3 5 L0 5 M9 0 L5 0 M0 0 L1.5 0 L1.5 1.5 L0 1.5 Z")
                          .scaled(size / 9)
                          .at(-width / 2, -height / 2)
                          .mirrored();
    c.stroke(key + key.scaled(1, -1), colour, size / 22);
}

void emblem(Canvas& c, Placement placement) {
    c.placed(placement, [&] {
        c.outlined(star(80, 70, 16), goldLeaf(), ink::umber, 1.5);
        plate(c, circle(66), ink::wine, {.gloss = 0.12, .shadow = 0});
        // A radius of 60 keeps the drum pattern inside the plate's 66.
        drumFace(c, 60, ink::gold.alpha(0.22));
        lettering(c, suitShape(1, 88).at(0, -3));
        c.fill(words("V", 44, Font::Serif).at(0, 1), ink::wine.darker(0.2));
    });
}

}  // namespace vemora::art
