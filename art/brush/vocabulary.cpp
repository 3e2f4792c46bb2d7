/*
 * Paints the shared ornaments of the pictures out of plain fills, strokes, glows and clips on a
 * Canvas. The larger ornaments are built from the smaller: a ribbon ends in a plate, a plate adds
 * shadow, gloss and gold rim, and the gold rim picks a metal for the general rim. Nothing is
 * remembered between calls, and later strokes cover earlier ones, so the order of the lines inside
 * a function is the stacking order. Coordinates run downwards in y, and shapes without an explicit
 * position lie round the origin.
 */
#include "art/brush/vocabulary.h"

#include <algorithm>

namespace vemora::art {

// Offset and softness both grow with depth: the default 3 drops the glow by 2.1 units at size 3.6.
// Call it before filling the shape, or the dark glow lies on top.
void shadow(Canvas& c, const Shape& shape, double depth) {
    c.glow(shape.at(0, depth * 0.7), ink::black.alpha(0.6), depth * 1.2);
}

void gloss(Canvas& c, const Shape& shape, double strength) {
    const Box b = shape.bounds();
    c.clipped(shape, [&] {
        // The ellipse is centred on the top edge and as tall as the shape, so it ends at the
        // middle; the clip cuts off what overhangs.
        c.fill(ellipse(b.width * 1.9, b.height).at(b.x, b.y - b.height / 2),
               down({ink::white.alpha(strength), ink::white.alpha(strength), ink::white.alpha(strength / 4)}));
    });
}

void rim(Canvas& c, const Shape& shape, const Paint& metal, double width) {
    // The dark stroke goes first and is 1.4 wider, so 0.7 of it shows on either side of the metal.
    c.stroke(shape, ink::umber.alpha(0.85), width + 1.4);
    c.stroke(shape, metal, width);
    if (width >= 3) c.stroke(shape.at(0, -width * 0.18), ink::white.alpha(0.4), width * 0.22);
}

void goldRim(Canvas& c, const Shape& shape, double width) {
    // Gold leaf spread over a whole panel would leave one edge white and the other brown.
    constexpr double largeShape = 260;
    constexpr Ink light = rgb(0xffe9a0), dark = rgb(0xcc8a24);
    // Height alone decides, so a wide, low bar keeps the plain gold leaf.
    const bool isLarge = shape.bounds().height > largeShape;
    rim(c, shape, isLarge ? slant({dark, light, ink::gold, dark, ink::gold, light, dark, ink::gold}) : goldLeaf(),
        width);
}

void plate(Canvas& c, const Shape& shape, Ink colour, PlateStyle style) {
    const Box b = shape.bounds();
    if (style.shadow > 0) shadow(c, shape, style.shadow);
    c.fill(shape, shaded(colour));
    // A seventh of the shorter side, at most 24: a plate 70 high gets 10, and the cap is reached
    // at 168.
    c.innerGlow(shape, colour.darker(0.7).alpha(0.7), std::min(24.0, std::min(b.width, b.height) / 7));
    if (style.gloss > 0) gloss(c, shape, style.gloss);
    if (style.rim > 0) goldRim(c, shape, style.rim);
}

void well(Canvas& c, const Shape& shape, Ink colour) {
    c.fill(shape, colour);
    c.innerGlow(shape, ink::black.alpha(0.8), 6);
    c.stroke(shape, down({ink::deepGold.alpha(0.7), ink::gold.alpha(0.9)}), 1.5);
}

void lettering(Canvas& c, const Shape& letters, const Paint& face, Ink edge, double outline) {
    // Letters 40 high get an outline of 3; the limits take over below 16 and above about 67.
    if (outline <= 0) outline = std::clamp(letters.bounds().height * 0.075, 1.2, 5.0);
    // A stroke straddles the edge and the face later hides its inner half, hence twice the
    // outline.
    c.stroke(letters.at(0, outline * 0.7), edge.darker(0.4), outline * 2);
    c.stroke(letters, edge, outline * 2);
    c.fill(letters.at(0, -outline * 0.2), ink::white.alpha(0.85));
    c.fill(letters, face);
}

void caption(Canvas& c, const Shape& letters, const Paint& face) {
    c.fill(letters.at(0, 1.3), ink::black.alpha(0.5));
    c.fill(letters, face);
}

void halo(Canvas& c, Point centre, double radius, Ink colour) {
    c.fill(circle(radius).at(centre),
           radial({colour, colour.alpha(colour.a * 0.55), colour.alpha(colour.a * 0.16), colour.alpha(0)}));
}

void rays(Canvas& c, double radius, int count, Ink colour) {
    // Beams and gaps are equally wide: 14 beams reach about 6.4 degrees to either side of their
    // axis. The count must be above zero.
    const double half = 90.0 / count;
    c.clipped(wedge(radius, -half, half).around(count), [&] {
        c.fill(circle(radius), radial({colour, colour.alpha(colour.a * 0.6), colour.alpha(0)}));
    });
}

void sparkle(Canvas& c, Point centre, double radius) {
    halo(c, centre, radius * 0.8, ink::paleGold.alpha(0.8));
    c.fill(star(radius, radius * 0.16, 4).at(centre), ink::white);
}

void coin(Canvas& c, Placement placement, double radius) {
    // The coin is drawn for a radius of 20, and the caller's own scale is kept: radius 14
    // multiplies it by 0.7.
    placement.scale *= radius / 20;
    c.placed(placement, [&] {
        const Ink edge = rgb(0x8a520c);
        c.outlined(circle(19.5).at(0, 2.5), ink::deepGold, edge, 1);
        c.outlined(circle(19.5), slant({ink::paleGold, ink::gold, rgb(0xd9921e)}), edge, 1);
        c.outlined(circle(15), slant({rgb(0xe09c22), rgb(0xffd95e), ink::paleGold}), ink::deepGold, 1);
        c.outlined(box(9, 9, 1), edge, ink::paleGold, 1.2);
        c.fill(circle(1.7).at(0, -10).around(4), ink::deepGold);
    });
}

void chip(Canvas& c, double radius, Ink colour, std::string_view label) {
    c.placed({.scale = radius / 50}, [&] {
        c.fill(circle(50).at(0, 4), colour.darker(0.6));
        c.fill(circle(50), shaded(colour));
        c.clipped(circle(50), [&] {
            // The blocks reach 52 units out, so the clip trims them to the round edge.
            c.fill(box(15, 14, 1.5).at(0, -45).around(8), down({ink::white, rgb(0xe2d8c4)}));
        });
        c.fill(circle(2).at(0, -43).turned(22.5).around(8), ink::paleGold);
        // A pressed groove round the inlay, and light on the upper edge, give the chip its thickness.
        c.stroke(circle(38.5), colour.darker(0.45).alpha(0.7), 1.4);
        c.stroke(circle(39.8), colour.lighter(0.5).alpha(0.45), 0.8);
        c.stroke(circle(49.3), colour.darker(0.55), 1.6);
        c.stroke(arc(47.6, -62, 62), ink::white.alpha(0.45), 1.6);
        c.fill(circle(33), radial({ink::white, ink::ivory, rgb(0xe6d5ac)}, 0.4, 0.3));
        goldRim(c, circle(33.5), 3);
        c.fill(label.empty() ? suitShape(1, 38) : words(label, 40, Font::Narrow, 59), colour.darker(0.55));
        gloss(c, circle(50), 0.14);
    });
}

void ribbon(Canvas& c, double width, double height, Ink colour) {
    // For width 200 and height 40 the tips lie at 100, the folds at 78, and the tails hang 8
    // lower. The width must exceed 1.1 times the height, or no front panel remains.
    const double tip = width / 2, fold = tip - height * 0.55, half = height / 2, drop = height * 0.2;
    const Shape tail = polygon({{fold - half, drop - half},
                                {tip, drop - half},
                                {tip - height * 0.28, drop},
                                {tip, drop + half},
                                {fold - half, drop + half}});
    c.outlined(tail.mirrored(), shaded(colour.darker(0.3)), ink::deepGold, 1.5);
    c.fill(polygon({{fold, half}, {fold - half, half}, {fold - half, half + drop}}).mirrored(), colour.darker(0.75));
    plate(c, box(2 * fold, height, 3), colour, {.rim = std::min(3.0, height / 16), .gloss = 0.08, .shadow = 2});
}

}  // namespace vemora::art
