/*
 * Paints a head and shoulders from a description of hair, headwear, robe and face. The portrait is
 * a stack of layers: the hair behind the head, the robe, the face, the hair in front and the
 * headwear, with a turban as the one piece that starts behind everything. Each layer relies on
 * later ones to hide its rough edges, so the order of the calls matters as much as the shapes.
 * Most shapes are drawn for one side and mirrored.
 */
#include "art/motifs.h"

namespace vemora::art {
namespace {

constexpr Ink skin = rgb(0xffdcbc), skinShade = rgb(0xeeb28a), skinLine = rgb(0xa8623c), lash = rgb(0x26120e);

// The hair alone decides this, and the cut of the robe, the jewellery, the eyes and the mouth
// follow from it. A style added to Hair counts as a woman's unless it is excluded here.
bool isWoman(const Person& person) {
    return person.hair != Hair::Short && person.hair != Hair::Spiky;
}

Paint hairPaint(const Person& person) {
    return slant({person.hairColour.lighter(0.22), person.hairColour, person.hairColour.darker(0.4)});
}

void backHair(Canvas& c, const Person& person) {
    // This plain ellipse serves the styles that do not replace it: Short, Spiky, Buns and Plait.
    // The two buns are extra shapes painted beneath it.
    Shape hair = ellipse(49, 50).at(0, -10);
    if (person.hair == Hair::Long)
        hair =
            path("M0 -35 C-30 -35 -27 -4 -28 12 C-29 28 -38 40 -30 56 L30 56 C38 40 29 28 28 12 C27 -4 30 -35 0 -35 Z");
    if (person.hair == Hair::Bob) hair = path("M0 -36 C-34 -36 -34 10 -26 24 Q0 32 26 24 C34 10 34 -36 0 -36 Z");
    if (person.hair == Hair::Buns) c.fill(circle(12).at(22, -31).mirrored(), hairPaint(person));
    c.outlined(hair, hairPaint(person), person.hairColour.darker(0.6), 0.6);
    if (person.hair == Hair::Long)
        c.stroke(path("M-22 -10 C-24 14 -30 32 -26 52 M24 -12 C25 12 31 30 27 50"),
                 person.hairColour.lighter(0.45).alpha(0.5), 1.2);
}

void robe(Canvas& c, const Person& person) {
    const double girth = isWoman(person) ? 0.86 : 1;
    const Shape body =
        path("M-9 29 C-16 37 -38 36 -44 48 Q-50 60 -50 80 L50 80 Q50 60 44 48 C38 36 16 37 9 29 Z").scaled(girth, 1);
    // The neck goes under both the robe and the head. It spans 16 to 38, so the chin hides its
    // top, and the cloth and collar hide its lower end.
    c.fill(box(15, 22).at(0, 27), down({skinLine, skinShade, skin}));
    c.outlined(body, slant({person.robe.lighter(0.2), person.robe, person.robe.darker(0.45)}), person.robe.darker(0.6),
               0.8);
    // The clip keeps the trimming on the cloth. It cuts off the waves that spill over their band
    // and the beads that would circle up over the neck.
    c.clipped(body, [&] {
        c.placed({0, 72}, [&] { waves(c, 100, 10, 12, ink::gold.alpha(0.55)); });
        // The head's shadow on the chest, and light along the shoulders.
        c.fill(ellipse(40, 16).at(0, 36), person.robe.darker(0.6).alpha(0.35));
        c.stroke(path("M-40 50 Q-30 40 -14 38 M40 50 Q30 40 14 38"), ink::white.alpha(0.22), 2);
        // The return leaves only the clipped block, so the collar and the ruby after it are still
        // painted.
        if (isWoman(person)) {
            c.stroke(arc(19, 95, 265).at(0, 32), goldLeaf(), 3.2);
            c.fill(circle(1.3).at(0, 25).around(26).at(0, 32), ink::paleGold);
            return;
        }
        // Each lapel crosses the middle, from 12 to -14 for side 1. That side is painted second
        // and so lies on top.
        for (const double side : {-1, 1}) {
            const Shape lapel = path("M12 30 Q10 48 -14 84").scaled(side, 1);
            rim(c, lapel, goldLeaf(), 8);
            c.stroke(lapel, person.robe.darker(0.45), 3);
        }
    });
    c.outlined(path("M-9 27 Q0 32 9 27 L10 34 Q0 39 -10 34 Z"), isWoman(person) ? person.robe : ink::ivory, ink::gold,
               1);
    if (isWoman(person)) ruby(c, {0, 52, 0.11});
}

void eyes(Canvas& c, const Person& person) {
    for (const double side : {-1, 1}) {
        const Shape opening = path("M4.2 1.2 C5.5 -3.8 12.5 -4.6 15.2 -0.8 C13 3.2 7 3.4 4.2 1.2 Z").scaled(side, 1);
        c.fill(opening, ink::white);
        c.clipped(opening, [&] {
            c.fill(circle(3.2).at(side * 9.3, -0.4), down({lash, rgb(0x7a4420)}));
            c.fill(circle(1.5).at(side * 9.3, -0.5), lash);
            // The glint is moved by -1.1 on both sides instead of being mirrored, so the light
            // comes from one direction: the glints stand at 8.2 and -10.4.
            c.fill(circle(0.9).at(side * 9.3 - 1.1, -1.5), ink::white);
        });
        const char* lid = isWoman(person) ? "M4 1.4 C5 -4.8 12 -5.4 15 -2.4 L17.6 -3 L15.3 -0.2 C12 -3.8 6 -3.4 4 1.4 Z"
                                          : "M4 1.4 C5 -4.6 13 -5.4 15.8 -0.6 C12 -3.8 6 -3.4 4 1.4 Z";
        c.fill(path(lid).scaled(side, 1), lash);
        const char* brow =
            isWoman(person) ? "M4 -7 Q11 -11.4 17 -7 Q11 -9.6 4 -6.2 Z" : "M3.6 -8 Q11 -12 17.6 -7.4 Q11 -8.6 4 -5.6 Z";
        c.fill(path(brow).scaled(side, 1), person.hairColour.darker(0.2));
    }
}

void face(Canvas& c, const Person& person) {
    const bool woman = isWoman(person);
    // The ears come before the head, whose edge covers their inner halves.
    c.outlined(ellipse(7, 11).at(20.5, 3).mirrored(), skinShade, skinLine, 0.5);
    const Shape head = woman ? path("M-20 -6 C-20 -34 20 -34 20 -6 C20 12 8 24 0 24 C-8 24 -20 12 -20 -6 Z")
                             : path("M-20 -6 C-20 -34 20 -34 20 -6 C21 16 11 25 0 25 C-11 25 -21 16 -20 -6 Z");
    c.outlined(head, radial({skin.lighter(0.35), skin, skin, skinShade}, 0.45, 0.55), skinLine, 0.5);
    for (const double x : {-11.5, 11.5}) halo(c, {x, 8.5}, 7, rgb(0xff6a6a, woman ? 0.55 : 0.25));
    eyes(c, person);
    c.stroke(path("M-2 8.6 Q0 10.2 2 8.6"), skinLine.alpha(0.8), 0.8);
    // The beard hangs to 47, over the collar and the chest, which works because the robe is
    // already painted. The mouth follows it so that it is not buried.
    if (person.beard) {
        c.fill(path("M-20 4 Q-14 20 -6 18.5 Q0 21 6 18.5 Q14 20 20 4 C22 26 8 34 0 47 C-8 34 -22 26 -20 4 Z"),
               hairPaint(person));
        c.fill(path("M0 11 C6 9 10 14 17 13 C12 19 4 16 0 13.4 Z").mirrored(), hairPaint(person));
    }
    if (woman) {
        c.fill(path("M-5.6 14 Q-2 12.4 0 13.4 Q2 12.4 5.6 14 Q3.4 18.4 0 18.4 Q-3.4 18.4 -5.6 14 Z"), rgb(0xd8283c));
        c.fill(path("M-4.2 14.4 Q0 15.2 4.2 14.4 Q0 17 -4.2 14.4 Z"), ink::white);
        c.outlined(ellipse(3.4, 5.4).at(21, 11).mirrored(), goldLeaf(), ink::deepGold, 0.4);
    } else {
        c.stroke(path(person.beard ? "M-3 16.4 Q0 18 3 16.4" : "M-6 15 Q0 19.4 6 15"), rgb(0xa43c30), 1.2);
    }
    // The dark lenses go last because they are meant to cover the eyes.
    if (person.glasses) {
        c.outlined(box(15, 11, 4).at(9.6, 0).mirrored(), slant({rgb(0x4a5470), ink::black}), ink::gold, 1);
        c.stroke(path("M-2 -2 L2 -2"), ink::gold, 1);
    }
}

void fringe(Canvas& c, const Person& person) {
    // This parted outline is the one for Long and Plait; the other styles replace it below.
    const char* outline = "M-22 4 C-28 -40 28 -40 22 4 C20 -10 8 -13 1 -23 C-6 -13 -20 -10 -22 4 Z";
    if (person.hair == Hair::Short)
        outline = "M-21 1 C-32 -34 -6 -42 10 -36 C26 -34 26 -14 21 1 Q19 -12 13 -19 Q0 -11 -16 -15 Q-20 -8 -21 1 Z";
    if (person.hair == Hair::Spiky)
        outline =
            "M-21 1 L-28 -20 L-22 -22 L-24 -35 L-13 -33 L-8 -44 L1 -36 L12 -43 L14 -33 L26 -33 L22 -23 L28 -18 "
            "L21 1 L16 -16 L9 -12 L5 -18 L-3 -12 L-7 -18 L-16 -14 Z";
    if (person.hair == Hair::Bob || person.hair == Hair::Buns)
        outline = "M-22 6 C-30 -42 30 -42 22 6 L18 -11 L8 -11 L6 -17 L4 -11 L-18 -11 Z";
    c.outlined(path(outline), hairPaint(person), person.hairColour.darker(0.6), 0.5);
    c.stroke(arc(22, -48, -14).at(0, -6), ink::white.alpha(0.22), 2);
    if (person.hair != Hair::Plait) return;
    // Six overlapping knots lean 25 degrees by turns and get narrower, from 12 wide at (20, 16) to
    // 7 wide at (25, 58.5). They fall over the robe, so they belong to this late layer.
    for (int knot = 0; knot < 6; ++knot)
        c.fill(ellipse(12 - knot, 13).turned(knot % 2 ? 25 : -25).at(20 + knot, 16 + knot * 8.5), hairPaint(person));
}

void turban(Canvas& c, Ink colour) {
    // The coils share a centre and shrink by 5.5, so each leaves a rim of 2.75 of the one before
    // it. They go from 76 wide down to 54, and only the outermost is gold.
    for (int coil = 0; coil < 5; ++coil) {
        const Shape ring = ellipse(76 - coil * 5.5, 62 - coil * 5.5).at(0, -18);
        c.outlined(ring, coil == 0 ? goldLeaf() : shaded(colour), coil == 0 ? ink::umber : ink::gold, 0.6);
    }
    // The ring of beads is flattened to radii of 33 and 26.4, which places it on the visible rim
    // of the second coil.
    c.fill(circle(1.1).at(0, -33).around(30).scaled(1, 0.8).at(0, -18), ink::paleGold);
}

void headwear(Canvas& c, const Person& person) {
    switch (person.headwear) {
        case Headwear::None: break;
        case Headwear::Crown: crown(c, {0, -32, 0.56}); break;
        // The wrapped cloth is already behind the head by now, so only its flowers are added here.
        case Headwear::Turban:
            blossom(c, {22, -24, 0.42, 10}, rgb(0xff9ab8));
            blossom(c, {28, -14, 0.28, 40});
            break;
        case Headwear::Flower: blossom(c, {18, -22, 0.55}); break;
        // The braces give `gauze` a scope of its own; without them the later cases would jump past
        // its initialisation, which does not compile.
        case Headwear::Mandarin: {
            const Paint gauze = shaded(person.robe.darker(0.5));
            c.outlined(path("M18 -27 Q36 -40 39 -32 Q39 -22 18 -22 Z").mirrored(), gauze, ink::gold, 1);
            c.outlined(box(30, 30, 13).at(0, -36), gauze, ink::gold, 1);
            // The front of the cap is painted after the wings and the raised back, so it hides
            // where they join.
            c.outlined(path("M-23 -12 C-26 -44 26 -44 23 -12 Q0 -20 -23 -12 Z"), gauze, ink::gold, 1);
            goldRim(c, path("M-22 -14 Q0 -22 22 -14"), 3);
            ruby(c, {0, -26, 0.13});
            break;
        }
        case Headwear::Conical:
            c.outlined(path("M0 -52 L48 -13 Q0 -22 -48 -13 Z"), across({rgb(0xfff0c4), rgb(0xe6c47c), rgb(0xb88c48)}),
                       rgb(0x8a6028), 0.8);
            c.stroke(path("M-12 -42 L12 -42 M-24 -32 Q0 -34 24 -32 M-36 -23 Q0 -27 36 -23"), rgb(0x8a6028, 0.6), 0.6);
            break;
        case Headwear::Fedora:
            c.fill(path("M-22 -18 L-18 -42 Q-8 -47 0 -42 Q8 -47 18 -42 L22 -18 Z"), shaded(rgb(0x30303c)));
            c.fill(box(43, 7).at(0, -24), ink::red);
            // The brim comes after the band and the crown of the hat and covers their lower edges.
            c.fill(ellipse(74, 13).at(0, -17), shaded(rgb(0x30303c)));
            break;
    }
}

}  // namespace

void portrait(Canvas& c, Placement placement, const Person& person) {
    c.placed(placement, [&] {
        // The turban must come first: the head and hair then cover its middle, and what is left
        // frames the face.
        if (person.headwear == Headwear::Turban) turban(c, person.robe);
        backHair(c, person);
        robe(c, person);
        face(c, person);
        fringe(c, person);
        headwear(c, person);
    });
}

}  // namespace vemora::art
