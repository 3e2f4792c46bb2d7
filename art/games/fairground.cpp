/*
 * Draws the pieces that the game pictures share, in two kinds. Some functions paint on the canvas
 * at once, such as bulbs, coin heaps and headlines; others return a motif, a closure that paints
 * when it is called, and show puts such a motif in its place. celebration joins both kinds into
 * one scene. The functions share no state, and what is painted later lies on top, so the order of
 * calls decides what covers what.
 */
#include "art/games/fairground.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vemora::art {

// The closure holds the view, not the characters, so the emoji's text must outlive the motif.
Motif creature(std::string_view emoji) {
    return [=](Canvas& c) {
        c.clipped(box(130, 130), [&] {
            c.faded(0.45, [&] { c.tinted(ink::black, [&] { c.emoji(emoji, 104, {1, 3}); }); });
        });
        c.emoji(emoji, 102);
    };
}

void show(Canvas& c, const Motif& motif, Placement placement) {
    c.placed(placement, [&] { motif(c); });
}

void bulb(Canvas& c, Point centre, double radius, Ink light) {
    halo(c, centre, radius * 3, light.alpha(0.85));
    c.outlined(circle(radius).at(centre), radial({ink::white, ink::white, light.lighter(0.3)}, 0.4, 0.35),
               light.darker(0.3), radius / 5);
}

// Walks a quarter of the outline, clockwise from the top centre to the middle of the right side,
// and mirrors each bulb into the other three quarters. A 1016 by 382 panel with corner 120 has a
// quarter of 388 + 188.5 + 71 = 647.5 units, so a spacing of 34 gives 19 steps and 76 bulbs.
void marquee(Canvas& c, double width, double height, double corner, double spacing, double radius) {
    const double x = width / 2 - corner, y = height / 2 - corner, bend = corner * std::numbers::pi / 2;
    const double quarter = x + bend + y;
    const int count = int(std::round(quarter / spacing));
    for (int i = 0; i < count; ++i) {
        // The half step keeps bulbs off the axes, where the mirrored ones would coincide.
        const double along = (i + 0.5) * quarter / count;
        Point p = polar(corner, 90 * std::clamp((along - x) / bend, 0.0, 1.0));
        p.x += std::min(along, x);
        p.y -= std::min(quarter - along, y);
        for (const Point side : {Point{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            bulb(c, {p.x * side.x, p.y * side.y}, radius, i % 2 ? ink::orange : ink::gold);
        }
    }
}

void brocade(Canvas& c, const Shape& shape, double pitch, Ink thread) {
    const Box b = shape.bounds();
    const double half = b.height / 2;
    // The lines slope at 45 degrees, so each drifts sideways by half the height from its middle.
    // The count covers that drift too, or the corners would stay bare.
    const int count = int((b.width / 2 + half) / pitch) + 1;
    c.clipped(shape, [&] {
        for (int i = -count; i <= count; ++i) {
            for (const double lean : {-half, half}) {
                c.stroke(line({{i * pitch - lean, -half}, {i * pitch + lean, half}}).at(b.x, b.y), thread, 1);
            }
        }
    });
}

void coinHeap(Canvas& c, Point base, double width, double height, double coinRadius) {
    Scatter scatter(7);
    for (double rise = height; rise >= 0; rise -= coinRadius * 0.55) {
        // Adding the coin radius keeps the top row from shrinking to a point: width 280, height 62
        // and radius 19 give a reach of 32.8 there.
        const double reach = width / 2 * (1 - rise / (height + coinRadius));
        for (double x = -reach; x <= reach; x += coinRadius * scatter(1.1, 1.6)) {
            coin(c,
                 {.x = base.x + x,
                  .y = base.y - rise + scatter(-3, 3),
                  .turn = scatter(-25, 25),
                  .squash = scatter(0.55, 0.85)},
                 coinRadius);
        }
    }
}

Paint brightGold() {
    return down({ink::white, rgb(0xfffbdc), rgb(0xffe866), rgb(0xffc424), rgb(0xffa010)});
}

void headline(Canvas& c, const Shape& letters, Ink edge, const Paint& face) {
    // Letters less than about 38 units high get the least outline, 2.5, and those above 123 the
    // greatest, 8.
    const double outline = std::clamp(letters.bounds().height * 0.065, 2.5, 8.0);
    const double border = outline * 2 + outline * 1.1;
    // The dark and deep gold strokes sit lower than the last one, so they show beneath it as
    // depth.
    c.stroke(letters.at(0, outline * 1.1), ink::night, border + 3);
    c.stroke(letters.at(0, outline * 0.7), ink::deepGold, border);
    c.stroke(letters, rgb(0xe09c22), border);
    lettering(c, letters, face, edge, outline);
}

Motif roundButton(Ink colour, char32_t code) {
    return [=](Canvas& c) {
        // Read from the canvas at drawing time, so one motif fits pictures of different sizes; 64
        // by 64 gives a radius of 26.
        const double radius = std::min(c.width(), c.height()) / 2 - 6;
        plate(c, circle(radius), colour, {.rim = 4});
        lettering(c, symbol(code, radius * 0.98), down({ink::white, ink::paleGold, ink::gold}), colour.darker(0.7),
                  1.4);
    };
}

Motif wordButton(Ink colour, std::string_view text) {
    return [=](Canvas& c) {
        plate(c, c.area(7, 22), colour, {.rim = 4});
        lettering(c, words(text, 28, Font::Heavy, c.width() - 42).at(0, 2), ink::ivory, colour.darker(0.7), 2);
    };
}

void celebration(Canvas& c, std::string_view text, Ink colour, const Motif& emblem, const Motif& companion) {
    c.placed({.scale = c.height() / 384}, [&] {
        c.placed({.squash = 0.5}, [&] {
            // The dark ground hides the symbols behind, which would mingle with the picture's own.
            const Ink dusk = colour.darker(0.8);
            c.fill(circle(382), Paint(Paint::Kind::Radial, {{0.68, dusk.alpha(0.96)}, {1, dusk.alpha(0)}}));
            halo(c, {}, 380, colour.lighter(0.1));
            rays(c, 380, 20, ink::paleGold);
        });
        Scatter scatter(11);
        for (int i = 0; i < 26; ++i) {
            // The angles run from -100 to 100 degrees with 0 at the top, which leaves the bottom
            // to the ribbon.
            const Point p = polar(scatter(220, 340), -100 + i * 8);
            // The radius, another argument of the call, would be drawn in an order of the compiler's choice.
            const Placement place{.x = p.x, .y = p.y * 0.48, .turn = scatter(0, 180), .squash = scatter(0.45, 1)};
            coin(c, place, scatter(9, 18));
        }
        for (const double side : {-1, 1}) {
            coinHeap(c, {side * 130, 20}, 280, 62, 19);
            show(c, companion, {.x = side * 150, .y = -62, .scale = 1.05, .turn = side * 14});
        }
        show(c, emblem, {.y = -82, .scale = 1.85});
        c.placed({.y = 84}, [&] { ribbon(c, 700, 112, colour); });
        headline(c, words(text, 104, Font::Heavy, 520).at(0, 88), colour.darker(0.65));
        for (const Point p : {Point{-250, 36}, {236, 128}, {90, -140}, {-110, -120}, {280, -30}}) sparkle(c, p, 24);
    });
}

}  // namespace vemora::art
