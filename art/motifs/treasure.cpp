/*
 * Draws prizes and game pieces, such as gems, gold, dice and stacks of coins, as layered vector
 * shapes on a Canvas. Each figure is painted round the origin of its Placement, with negative y
 * upwards, so it can be set anywhere without changing its numbers. The order of the fills matters,
 * since later shapes hide the ends of earlier ones. The two stacks share one helper, which repeats
 * a wall for each level and paints a single face on top.
 */
#include "art/motifs.h"

#include <array>
#include <cmath>

namespace vemora::art {
namespace {

constexpr Ink goldEdge = rgb(0x7c4408);

Paint turnedGold() {
    return across({ink::deepGold, ink::paleGold, ink::gold, rgb(0xd9921e), ink::deepGold});
}

/// The edge of a disc 100 wide, seen from a little above.
Shape discEdge(double thickness) {
    // The arc is the front half of the rim, flattened to 50 * 0.42 = 21 deep. The two lines then
    // raise it by the thickness to a straight top, which the next level or the top face covers.
    // The 0.42 must match the squash in stack(), or the face no longer fits the rim.
    Shape edge = arc(50, 90, 270).scaled(1, 0.42);
    return edge.lineTo({-50, -thickness}).lineTo({50, -thickness}).close();
}

// Works from the bottom up, so each wall covers all but a curved strip, one thickness high, of the
// wall below. With count 3 and thickness 13 the levels lie at y 0, -13 and -26, and the face at
// -39, since it is raised once more inside the last level. A count of 0 leaves just the glow.
void stack(Canvas& c, Placement placement, int count, double thickness, const std::function<void(int)>& edge,
           const Canvas::Drawing& top) {
    c.placed(placement, [&] {
        c.glow(ellipse(104, 44).at(0, 6), ink::black.alpha(0.55), 10);
        for (int i = 0; i < count; ++i)
            c.placed({std::sin(i * 2.4) * 2.5, -i * thickness}, [&] {
                edge(i);
                if (i == count - 1) c.placed({.y = -thickness, .squash = 0.42}, top);
            });
    });
}

}  // namespace

void ruby(Canvas& c, Placement placement, Ink colour) {
    c.placed(placement, [&] {
        const Shape whole = path("M-28 -36 L28 -36 L48 -10 L0 44 L-48 -10 Z");
        c.stroke(whole, colour.darker(0.65), 5);
        // Lies under the facets, which together cover the same outline, so no background shows
        // through the seams between them.
        c.fill(whole, colour);
        c.fill(path("M-28 -36 L-20 -10 L-48 -10 Z"), colour.lighter(0.35));
        c.fill(path("M-28 -36 L0 -36 L-20 -10 Z"), colour.lighter(0.65));
        c.fill(path("M0 -36 L20 -10 L-20 -10 Z"), down({colour.lighter(0.55), colour.lighter(0.2)}));
        c.fill(path("M0 -36 L28 -36 L20 -10 Z"), colour.lighter(0.12));
        c.fill(path("M28 -36 L48 -10 L20 -10 Z"), colour.darker(0.15));
        c.fill(path("M-48 -10 L-20 -10 L0 44 Z"), colour.darker(0.18));
        c.fill(path("M-20 -10 L20 -10 L0 44 Z"), down({colour, colour.lighter(0.3)}));
        c.fill(path("M20 -10 L48 -10 L0 44 Z"), colour.darker(0.42));
        c.stroke(path("M-46 -10 L46 -10 M-20 -10 L0 42 L20 -10"), ink::white.alpha(0.4), 1);
        sparkle(c, {-22, -24}, 16);
    });
}

void ingot(Canvas& c, Placement placement) {
    c.placed(placement, [&] {
        c.outlined(ellipse(96, 24).at(0, -12), down({ink::gold, ink::deepGold}), goldEdge, 1.2);
        c.outlined(ellipse(48, 50).at(0, -9), radial({ink::white, rgb(0xffdf70), rgb(0xdc961e)}, 0.35, 0.25), goldEdge,
                   1.2);
        const Shape hull =
            path("M-50 -18 Q-30 2 0 2 Q30 2 50 -18 C48 6 38 28 24 30 Q0 35 -24 30 C-38 28 -48 6 -50 -18 Z");
        c.outlined(hull, turnedGold(), goldEdge, 1.2);
        c.stroke(path("M-44 -9 Q-26 6 0 6 Q26 6 44 -9"), ink::paleGold, 2.2);
    });
}

void crown(Canvas& c, Placement placement) {
    c.placed(placement, [&] {
        c.fill(ellipse(70, 50).at(0, 2), shaded(ink::red.darker(0.15)));
        const Shape points = path("M-36 24 L-47 -16 Q-32 4 -24 -26 Q-12 6 0 -34 Q12 6 24 -26 Q32 4 47 -16 L36 24 Z");
        c.outlined(points, turnedGold(), goldEdge, 1.5);
        // Each pearl sits 2 above a tip of the crown: the tip at (24, -26) has its pearl at (24,
        // -28). The middle one joins after the mirroring, as it lies on the axis and needs no
        // twin.
        const Shape pearls = (circle(4.5).at(47, -18) + circle(4.5).at(24, -28)).mirrored() + circle(5.5).at(0, -36);
        c.outlined(pearls, ink::paleGold, goldEdge, 1.2);
        c.outlined(box(78, 13, 5).at(0, 26), goldLeaf(), goldEdge, 1.5);
        c.outlined(suitShape(3, 20).at(0, 6), shaded(ink::red), goldEdge, 1);
        c.outlined(circle(4).at(23, 10).mirrored(), shaded(rgb(0x14b090)), goldEdge, 1);
    });
}

void moneyBag(Canvas& c, Placement placement) {
    c.placed(placement, [&] {
        const Paint silk = radial({rgb(0xff6a4a), ink::red, rgb(0x7c0c18)}, 0.35, 0.35);
        c.outlined(path("M-14 -22 L-27 -42 Q-16 -50 -8 -43 Q0 -52 8 -43 Q16 -50 27 -42 L14 -22 Z"), silk, ink::gold, 2);
        c.outlined(path("M-14 -24 C-52 -2 -58 46 0 46 C58 46 52 -2 14 -24 Z"), silk, ink::burgundy, 1.5);
        c.stroke(path("M6 -22 Q22 -20 28 -6 M6 -22 Q16 -14 17 -4"), ink::gold, 2.5);
        c.outlined(pill(36, 8).at(0, -23), goldLeaf(), goldEdge, 1);
        coin(c, {0, 15}, 19);
    });
}

void giftBox(Canvas& c, Placement placement) {
    c.placed(placement, [&] {
        const Shape loops = path("M0 -24 C-10 -54 -42 -52 -34 -32 Q-28 -22 0 -24 Z").mirrored();
        c.outlined(loops, goldLeaf(), goldEdge, 1.5);
        c.fill(path("M-6 -27 C-14 -42 -28 -42 -26 -34 Q-22 -28 -6 -27 Z").mirrored(), ink::deepGold.darker(0.2));
        c.outlined(box(76, 54, 5).at(0, 19), across({rgb(0xf0403c), ink::red, rgb(0x8c0e1c)}), ink::burgundy, 1.5);
        c.fill(box(16, 54).at(0, 19), turnedGold());
        // The shade spans y -4 to 2 and the lid ends at -3, so a strip 5 high stays visible under
        // the lid.
        c.fill(box(76, 6).at(0, -1), ink::black.alpha(0.3));
        c.outlined(box(90, 22, 5).at(0, -14), shaded(rgb(0xee3038)), ink::burgundy, 1.5);
        c.fill(box(18, 22).at(0, -14), turnedGold());
        c.outlined(box(16, 13, 5).at(0, -28), goldLeaf(), goldEdge, 1.2);
    });
}

void chest(Canvas& c, Placement placement) {
    c.placed(placement, [&] {
        const Shape lid = path("M-42 0 L-47 -30 Q-47 -46 -32 -46 L32 -46 Q47 -46 47 -30 L42 0 Z");
        c.fill(lid, down({ink::wine, ink::night}));
        goldRim(c, lid, 4);
        halo(c, {0, -8}, 44, ink::gold);
        // The coins go in before the body, whose top edge at y 0 cuts off the lowest ones: a coin
        // at y -4 with radius 11 reaches down to 7.
        for (const Point p : {Point{-12, -17}, {8, -20}, {-27, -7}, {26, -8}, {-8, -4}, {12, -5}})
            coin(c, {p.x, p.y, 1, p.x}, 11);
        ruby(c, {0, -10, 0.3, 12});
        const Shape body = box(88, 44, 5).at(0, 22);
        c.fill(body, shaded(rgb(0xb01c28)));
        c.fill(box(8, 44).at(25, 22).mirrored(), turnedGold());
        goldRim(c, body, 4);
        c.outlined(box(18, 22, 6).at(0, 13), goldLeaf(), goldEdge, 1.2);
        c.fill(circle(3).at(0, 11) + box(3, 8).at(0, 15), ink::umber);
    });
}

void trophy(Canvas& c, Placement placement) {
    c.placed(placement, [&] {
        rim(c, path("M26 -34 C56 -42 50 -2 18 0").mirrored(), goldLeaf(), 5);
        c.outlined(path("M-5 8 Q-4 26 -18 32 L18 32 Q4 26 5 8 Z"), turnedGold(), goldEdge, 1.3);
        c.outlined(path("M-30 -42 C-30 -6 -20 12 0 14 C20 12 30 -6 30 -42 Z"), turnedGold(), goldEdge, 1.3);
        c.outlined(pill(68, 8).at(0, -43), goldLeaf(), goldEdge, 1.3);
        plate(c, box(54, 15, 3).at(0, 39), ink::red, {.rim = 2, .shadow = 0});
        c.outlined(star(14, 6).at(0, -17), shaded(ink::red), goldEdge, 1);
    });
}

void redEnvelope(Canvas& c, Placement placement) {
    c.placed(placement, [&] {
        plate(c, box(64, 96, 7), ink::red, {.rim = 1.5, .gloss = 0});
        c.outlined(path("M-31 -44 L31 -44 L31 -26 Q0 -2 -31 -26 Z"), shaded(rgb(0xf0403c)), ink::gold, 1.5);
        // The flap's curve is lowest halfway, at (-26 + 2 * -2 - 26) / 4 = -14, so the coin is
        // centred right on its tip.
        coin(c, {0, -14}, 12);
        c.fill(words("Lộc", 23, Font::Serif).at(0, 21), goldLeaf());
    });
}

void die(Canvas& c, Placement placement, int pips) {
    c.placed(placement, [&] {
        shadow(c, box(90, 96, 22).at(0, 4), 6);
        c.outlined(box(90, 96, 22).at(0, 3), rgb(0xb9a98e), rgb(0x5c4630), 2);
        c.fill(box(88, 86, 21).at(0, -2), slant({ink::white, ink::ivory, rgb(0xe6dac2)}));
        // Meant for 1 to 6. An odd number starts with a centre spot, and each pair adds a spot and
        // its opposite: 5 is the centre plus two diagonals, 6 is both diagonals plus the middle
        // row.
        Shape spots = pips % 2 ? circle(pips == 1 ? 17 : 8.5) : Shape();
        const auto pair = [&](double x, double y) { spots = spots + circle(8.5).at(x, y) + circle(8.5).at(-x, -y); };
        if (pips >= 2) pair(22, -22);
        if (pips >= 4) pair(22, 22);
        if (pips == 6) pair(22, 0);
        c.fill(spots.at(0, -2), pips == 1 || pips == 4 ? ink::red : rgb(0x1c2038));
    });
}

void coinStack(Canvas& c, Placement placement, int count) {
    constexpr double thickness = 13;
    stack(
        c, placement, count, thickness, [&](int) { c.outlined(discEdge(thickness), turnedGold(), goldEdge, 1.6); },
        [&] { coin(c, {}, 51); });
}

void chipStack(Canvas& c, Placement placement, int count, Ink colour) {
    constexpr double thickness = 14;
    const Shape edge = discEdge(thickness);
    const auto side = [&](int level) {
        c.fill(edge, colour);
        c.clipped(edge, [&] {
            for (int mark = 0; mark < 5; ++mark) {
                // Marks stand 45 apart, so the turn per level is taken modulo 45: levels 0 to 3
                // turn by 0, 17, 34 and 6, and their marks do not line up.
                const Point p = polar(50, mark * 45 + level * 17 % 45 - 110);
                // Marks narrow towards the sides, as on a round wall: 2 + 50 * 0.28 = 16 wide
                // where p.y is -50, but 2 where it is 0. They are taller than the wall, and the
                // clip trims them.
                c.fill(box(2 - p.y * 0.28, 60).at(p.x, 0), ink::ivory);
            }
        });
        const Ink shade = ink::black.alpha(0.5);
        c.outlined(edge, across({shade, ink::clear, ink::clear, shade}), colour.darker(0.65), 1.4);
    };
    stack(c, placement, count, thickness, side, [&] { chip(c, 50, colour); });
}

}  // namespace vemora::art
