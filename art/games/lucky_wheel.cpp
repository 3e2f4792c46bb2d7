// The lucky wheel. The pointer stands straight up from the hub, the one part in the middle that never turns.

#include "art/families.h"
#include "art/games/fairground.h"
#include "art/games/pay_tables.h"
#include "art/games/treasures.h"

#include <array>

namespace vemora::art {
namespace {

// The pictures are sized to these radii: 426 for the outer disc leaves 8 units around it, and 280
// does the same for the inner one. A larger radius needs a larger picture.
constexpr double rimRadius = 254, outerRadius = 205, innerRadius = 132, hubRadius = 65;

void wheelRim(Canvas& c) {
    constexpr int bulbs = 24;
    constexpr double track = (rimRadius + outerRadius) / 2;
    // The studs reach out to 260, just inside the picture's 261; the dark circle drawn next hides
    // their inner halves.
    c.outlined(circle(10).at(0, -250).around(bulbs * 2), ink::gold, ink::umber, 1);
    c.fill(circle(rimRadius - 4), ink::night);
    c.stroke(circle(track), rgb(0x7d0a1c), 42);
    c.stroke(circle(track), rgb(0xb3121f), 28);
    c.stroke(circle(track), rgb(0xd42a2a), 12);
    goldRim(c, circle(rimRadius - 5), 7);
    goldRim(c, circle(outerRadius + 4), 8);
    // Half a step of 15 degrees sets the stars midway between the bulbs.
    c.fill(star(6, 2.5, 4).at(0, -track).turned(180.0 / bulbs).around(bulbs), ink::gold);
    for (int i = 0; i < bulbs; ++i) {
        bulb(c, polar(track, 360.0 * i / bulbs), 7.5, i % 2 ? ink::gold : ink::paleGold);
        if (i % 4 == 1) sparkle(c, polar(track, 360.0 * i / bulbs), 22);
    }
}

/// A prize, upright at the top of a wheel of this radius.
void prize(Canvas& c, const Value& segment, double radius, Ink ground) {
    const double size = radius / 100 + 23;
    // y counts down from the edge of the disc, so the labels sit equally deep in both wheels.
    const auto text = [&](std::string_view label, double scale, double y) {
        lettering(c, words(label, size * scale).at(0, y - radius), down({ink::white, ink::paleGold}),
                  ground.darker(0.7), 2);
    };
    // The first match wins, so a segment with a jackpot shows neither gold nor koin.
    if (segment.contains("jackpot")) {
        c.placed({.y = 45 - radius, .scale = 0.44}, [&] { jar(c, ink::red); });
        text("NỔ HŨ", 0.85, 18);
    } else if (segment.contains("gold")) {
        text(shortAmount(whole(segment["gold"])), 1.2, 23);
        ruby(c, {.y = 53 - radius, .scale = 0.3});
    } else if (segment.contains("koin")) {
        text(shortAmount(whole(segment["koin"])), 1, 21);
        coin(c, {.y = 44 - radius}, 10);
    } else {
        text("TRƯỢT", 0.82, 28);
    }
}

// Segment i is centred 2 * half * i degrees clockwise from the top: with 12 segments, number 3
// points right, at 90. The table must hold at least one segment and colours at least one ink, as
// both sizes are divided by.
void disc(Canvas& c, const Value& segments, double radius, const std::vector<Ink>& colours) {
    const int count = int(segments.items().size());
    const double half = 180.0 / count;
    for (int i = 0; i < count; ++i) {
        // A jackpot still uses up its turn in the cycle, so the colours of the segments after it
        // don't shift.
        const Ink colour = segments.at(i).contains("jackpot") ? rgb(0xffc21e) : colours[i % colours.size()];
        c.placed({.turn = 2 * half * i}, [&] {
            const Shape slice = wedge(radius, -half, half);
            c.fill(slice, down({colour.lighter(0.3), colour.darker(0.08), colour.darker(0.6), ink::night}));
            c.innerGlow(slice, colour.darker(0.6).alpha(0.7), 7);
            prize(c, segments.at(i), radius, colour);
        });
    }
    // Drawn after all the slices, since a later slice would cover half of a spoke laid before it.
    rim(c, line({{0, 0}, {0, -radius}}).turned(half).around(count), ink::gold, 2.2);
    goldRim(c, circle(radius), 5);
    for (int i = 0; i < count; ++i) bulb(c, polar(radius - 1, half + 2 * half * i), 2.6);
}

// A dark veil over both discs, with a clear window for the segment at the top of each. The angles
// are fixed, 15 and 22.5 degrees to each side, which fits 12 outer and 8 inner segments; another
// count in the pay table needs other angles here.
void winningSegments(Canvas& c) {
    // Two straight lines stand in for the inner arc. They meet 2 units beyond the inner radius,
    // where a single chord would dip to 127.5 and cut into the inner disc.
    const Shape outer = arc(outerRadius - 1, -15, 15)
                            .lineTo(polar(innerRadius, 15))
                            .lineTo({0, -innerRadius - 2})
                            .lineTo(polar(innerRadius, -15))
                            .close();
    const Shape inner = wedge(innerRadius, -22.5, 22.5);
    c.fill(circle(outerRadius), ink::black.alpha(0.42));
    for (const Shape& won : {outer, inner}) {
        c.erase(won);
        c.innerGlow(won, ink::paleGold, 9);
        c.stroke(won, ink::white, 3.5);
    }
    for (const double side : {-15, 15}) sparkle(c, polar(outerRadius - 10, side), 18);
}

/// The panel writes the jackpot in brown, 22 units right of the centre.
void jackpotPlate(Canvas& c) {
    c.placed({.x = 22}, [&] {
        // The sign drawn later covers the lowest 16 units of this plate, which makes it look
        // tucked behind.
        plate(c, box(104, 44, 14).at(0, -27), ink::red);
        lettering(c, words("HŨ VÀNG", 17).at(0, -33), ink::white, rgb(0x66060e));
        const Shape sign = pill(178, 42);
        shadow(c, sign, 5);
        c.fill(sign, down({ink::white, ink::paleGold, rgb(0xffdf80)}));
        goldRim(c, sign, 4);
    });
}

/// The panel writes the price on the dark field.
void hub(Canvas& c) {
    const Shape needle = path("M0 -98 L23 -66 L15 -58 L-15 -58 L-23 -66 Z");
    // Needle and disc cast one shadow together. The plate below casts none, or its shadow would
    // fall on the needle.
    shadow(c, needle + circle(hubRadius), 5);
    c.outlined(needle, across({ink::white, ink::paleGold, ink::gold}), ink::umber, 2.5);
    c.fill(polygon({{0, -88}, {12, -68}, {-12, -68}}), shaded(ink::red));
    plate(c, circle(hubRadius), rgb(0xd4141f), {.rim = 6, .shadow = 0});
    well(c, pill(92, 25).at(-2, -30), ink::night);
    ruby(c, {.x = 28, .y = -30, .scale = 0.19});
    lettering(c, words("QUAY", 36).at(0, 8), brightGold(), rgb(0x66060e));
    c.fill((star(7, 3) + star(5, 2.2).at(18, -3).mirrored()).at(0, 42), ink::paleGold);
}

}  // namespace

void addLuckyWheel(Catalogue& catalogue) {
    const Value wheel = payTable(catalogue, "wheel");
    const Motif outer = [=](Canvas& c) {
        disc(c, wheel["outer"], outerRadius, {rgb(0x14a85a), rgb(0x8a2be0), rgb(0x1683e8), rgb(0xf0661a)});
    };
    const Motif inner = [=](Canvas& c) { disc(c, wheel["inner"], innerRadius, {rgb(0xd41c4a), rgb(0x0e9c96)}); };

    struct Piece {
        std::string name, spareName;
        int width, height;
        Motif motif;
    };
    const Ink lacquer = rgb(0xa50f3c);
    const Piece pieces[] = {{"spin_0", "spin_0", 522, 522, wheelRim},
                            {"spin_1r", "spin_1", 426, 426, outer},
                            {"spin_2r", "spin_2", 280, 280, inner},
                            {"spin_3", "spin_3", 425, 417, winningSegments},
                            {"spin_4", "spin_4", 235, 160, jackpotPlate},
                            {"spin_5r", "spin_5", 148, 206, hub},
                            {"spin_h", "spin_button_h", 70, 70, roundButton(lacquer, U'\uf1da')},
                            {"spin_x", "spin_button_x", 70, 70, roundButton(lacquer, U'\uf00d')}};
    // The spare set halves the sizes as whole numbers, so 425 becomes 212. The two 70-unit buttons
    // stay at scale 1, because roundButton already takes its radius from the smaller canvas, 11.5
    // at 35 units; halving again would shrink them twice. The closure copies the whole Piece, as
    // the array ends with this function.
    for (const Piece& piece : pieces) {
        catalogue.sheet("img_v3/lucky_spin").add(piece.name, piece.width, piece.height, piece.motif);
        // The mini-game sheet keeps a half-size set.
        catalogue.sheet("img_v3/minigame_sheet")
            .add(piece.spareName, piece.width / 2, piece.height / 2,
                 [=](Canvas& c) { show(c, piece.motif, {.scale = piece.width > 70 ? 0.5 : 1}); });
    }
    catalogue.sheet("img_v3/minigame_sheet").add("icon_vongquay", 96, 96, [](Canvas& c) {
        plate(c, circle(42), ink::red, {.rim = 3});
        const std::array colours{ink::blue, ink::gold, ink::green, ink::pink};
        for (int i = 0; i < 8; ++i) {
            c.outlined(wedge(33, i * 45 - 22.5, i * 45 + 22.5), shaded(colours[i % 4]), ink::paleGold, 1.4);
            // The bulbs mark the borders between the slices, 22.5 degrees off their centres.
            bulb(c, polar(38, i * 45 + 22.5), 2.2);
        }
        plate(c, circle(10), ink::red, {.rim = 2.5, .shadow = 2});
        c.outlined(polygon({{-8, -46}, {8, -46}, {0, -26}}), ink::white, ink::umber, 1.5);
    });
}

}  // namespace vemora::art
