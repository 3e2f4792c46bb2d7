// The floating panel of Tài xỉu and mini poker, with its titles, pads and buttons.

#include "art/families.h"

#include "art/games/fairground.h"

namespace vemora::art {
namespace {

// The lattice, rays and clouds come before the inner glow, which darkens them towards the edge.
// The body and the marquee share the size 1016 by 382 with corner 120 and must change together, or
// the bulbs leave the rim.
void panel(Canvas& c) {
    const Shape body = box(1016, 382, 120);
    shadow(c, body, 10);
    c.fill(body, radial({rgb(0xb3163c), rgb(0x7d0a30), rgb(0x42081e)}));
    brocade(c, body, 30, ink::gold.alpha(0.07));
    c.clipped(body, [&] { rays(c, 420, 24, ink::gold.alpha(0.16)); });
    for (const double side : {-1, 1}) cloud(c, {.x = side * 440, .y = 116, .scale = 0.4}, ink::gold.alpha(0.3));
    c.innerGlow(body, ink::black.alpha(0.8), 34);
    goldRim(c, body, 24);
    // Narrower than the 24 units of gold beneath, so 5 units of gold stay visible on each side of
    // the red band that carries the bulbs.
    c.stroke(body, rgb(0x5c0818), 14);
    marquee(c, 1016, 382, 120, 34, 4.4);
}

/// A title's backing: light, clouds and coins that rise from behind the panel's edge.
void crest(Canvas& c) {
    // Flattened to 0.36, the 250-unit halo reaches 90 units up and down, within the 94 that a
    // title picture has.
    c.placed({.y = 4, .squash = 0.36}, [&] { halo(c, {}, 250, ink::orange.alpha(0.9)); });
    for (const double side : {-1, 1}) coinHeap(c, {side * 165, 52}, 140, 40, 13);
}

void taiXiuTitle(Canvas& c) {
    crest(c);
    die(c, {.x = -186, .y = -4, .scale = 0.68, .turn = -20}, 6);
    die(c, {.x = 186, .y = -4, .scale = 0.68, .turn = 18}, 1);
    headline(c, words("TÀI XỈU", 80, Font::Serif, 300).at(0, 22).arched(900), rgb(0x7a0a14));
    sparkle(c, {-118, -8}, 18);
}

void pokerTitle(Canvas& c) {
    crest(c);
    // Ten to king and the ace of one suit, a royal flush.
    cardFan(c, {.y = -34, .scale = 0.55}, {{10, 4}, {11, 4}, {12, 4}, {13, 4}, {1, 4}}, 15);
    headline(c, words("MINI POKER", 66, Font::Serif, 420).at(0, 28).arched(1800), rgb(0x7a0a14));
    sparkle(c, {176, 8}, 18);
}

/// The pot is written 80 units above the centre and the number of players 80 below. Steps 1 and 2 flash a win.
void pad(Canvas& c, int step) {
    const Shape face = box(262, 108, 34);
    // Step 0 is the pad at rest. Steps 1 and 2 differ in colour, in the turn of the rays, 11 or 22
    // degrees, and in the radius of the bulbs, 3 or 4, so alternating them looks like motion.
    if (step > 0) c.glow(face, ink::gold, 9);
    plate(c, face, step == 0 ? ink::felt : step == 1 ? ink::orange : ink::red, {.rim = 5, .gloss = 0.16});
    if (step > 0) {
        c.clipped(face, [&] { c.placed({.turn = step * 11.0}, [&] { rays(c, 170, 16, ink::paleGold); }); });
        marquee(c, 262, 108, 34, 28, 2 + step);
    }
    for (const double y : {-80, 80}) well(c, pill(y < 0 ? 220 : 150, 32).at(0, y));
    // Each icon sits 20 units in from the left end of its well: the upper well starts at -110, the
    // lower one at -75.
    c.fill(symbol(U'\uf1c0', 17).at(-90, -80), ink::gold);
    c.fill(symbol(U'\uf007', 16).at(-55, 80), ink::gold);
}

// The text is kept as a view, so it must outlive the motif; the callers here pass literals. It
// also picks the face of the plain word: only the exact spelling "TÀI" gets gold.
Motif padWord(std::string_view text, bool won) {
    return [=](Canvas& c) {
        const Shape letters = words(text, 62, Font::Serif).at(0, 7);
        if (won) {
            headline(c, letters, rgb(0x7a0a14), down({ink::white, ink::white, ink::gold}));
        } else {
            lettering(c, letters, text == "TÀI" ? brightGold() : down({ink::white, ink::white, ink::silver}),
                      ink::night);
        }
    };
}

void cardBed(Canvas& c) {
    well(c, c.area(2, 14), ink::felt.darker(0.5));
    goldRim(c, c.area(2, 14), 3);
}

Motif currencyButton(bool premium) {
    return [=](Canvas& c) {
        // Laid out for a square of 104 units and scaled to the canvas, so the 68-unit buttons come
        // out at about 0.65.
        c.placed({.scale = c.width() / 104}, [&] {
            plate(c, circle(45), premium ? rgb(0x3a1466) : rgb(0x0d5a40), {.rim = 5});
            if (premium) {
                ruby(c, {.y = -7, .scale = 0.5});
            } else {
                coin(c, {.y = -9}, 23);
            }
            lettering(c, words(premium ? "RUVO" : "XU", 19).at(0, 24), ink::white, ink::night, 2);
        });
    };
}

// A corner of half the inner height gives round ends: 42 units less 2 at top and bottom is 38,
// hence the 19 of the long trough.
Motif trough(double corner) {
    return [=](Canvas& c) { well(c, c.area(2, corner), ink::night.alpha(0.92)); };
}

}  // namespace

void addMinigamePanels(Catalogue& catalogue) {
    Sheet& sheet = catalogue.sheet("img_v3/minigame_sheet");
    sheet.add("layout_pocker", 1050, 414, panel);
    sheet.add("taixiu", 508, 188, taiXiuTitle);
    sheet.add("text_minipocker", 508, 188, pokerTitle);
    sheet.add("layout_card", 830, 228, cardBed);
    sheet.add("layout_thanhvi", 686, 42, trough(19));
    sheet.add("layout_in", 240, 120, trough(16));
    sheet.add("layout_tien", 284, 58, [](Canvas& c) {
        well(c, c.area(4, 25), ink::night);
        goldRim(c, c.area(4, 25), 4);
    });

    // No higher, or the Xỉu pad would lie over the close button.
    constexpr int padHeight = 196;
    // The pads can't be much lower either: the wells are centred 80 units from the middle and 32
    // high, so they take 192 of the 196.
    sheet.add("layout_text", 284, padHeight, [](Canvas& c) { pad(c, 0); });
    sheet.add("layout_text_1", 284, padHeight, [](Canvas& c) { pad(c, 1); });
    sheet.add("layout_text_2", 284, padHeight, [](Canvas& c) { pad(c, 2); });
    sheet.add("text_tai_1", 174, 84, padWord("TÀI", false));
    sheet.add("text_tai_2", 174, 84, padWord("TÀI", true));
    sheet.add("text_xiu_1", 174, 84, padWord("XỈU", false));
    sheet.add("text_xiu_2", 174, 84, padWord("XỈU", true));

    sheet.add("_chip", 68, 68, currencyButton(false));
    sheet.add("_gold", 68, 68, currencyButton(true));
    sheet.add("_chip_poker", 104, 104, currencyButton(false));
    sheet.add("_gold_poker", 104, 104, currencyButton(true));
    sheet.add("btn_x", 64, 64, roundButton(ink::red, U'\uf00d'));
    sheet.add("btn_i", 64, 64, roundButton(ink::blue, U'\uf1da'));
    sheet.add("btn_hoi", 64, 64, roundButton(ink::green, U'\uf128'));
    sheet.add("icon_minipoker", 96, 96, [](Canvas& c) {
        plate(c, circle(42), ink::felt);
        playingCard(c, {.x = -12, .y = -6, .scale = 0.29, .turn = -16}, {1, 1});
        playingCard(c, {.x = 12, .y = -6, .scale = 0.29, .turn = 14}, {1, 4});
        // Last, so that the word lies over the cards.
        lettering(c, words("POKER", 22).at(0, 25), brightGold());
    });
}

}  // namespace vemora::art
