// The Bầu cua doors, the Xóc đĩa felt, and the chips that are staked on them.

#include "art/families.h"
#include "art/games/fairground.h"
#include "art/games/pay_tables.h"

#include <array>
#include <cmath>

namespace vemora::art {
namespace {

/// A pale field, for the totals that the tables write in teal.
void ivoryField(Canvas& c, const Shape& shape) {
    c.outlined(shape, down({rgb(0xf0e2bd), ink::ivory, ink::white}), ink::deepGold, 1.5);
}

void doorPlate(Canvas& c) {
    const Shape door = c.area(2.5, 16);
    c.fill(door, radial({ink::felt.lighter(0.12), ink::felt, ink::felt.darker(0.4)}));
    brocade(c, door, 20, ink::white.alpha(0.05));
    c.innerGlow(door, ink::black.alpha(0.6), 12);
    cloud(c, {.x = 76, .scale = 0.41}, ink::gold.alpha(0.4));
    // Both fields stick out past the right side and the top or bottom edge. The clip cuts them to
    // the door's outline, and the gold rim painted last covers the cut.
    c.clipped(door, [&] {
        well(c, box(150, 52, 14).at(68, -82));
        ivoryField(c, box(150, 52, 14).at(68, 82));
    });
    goldRim(c, door, 3.5);
}

// Paints just the border and leaves the middle open. The tile has the same size as the one painted
// by doorPlate.
void luckyDoor(Canvas& c) {
    const Shape door = c.area(6, 14);

    c.innerGlow(door, ink::orange, 16);
    goldRim(c, door, 11);
    // Red 7 wide over gold 11 wide leaves 2 units of gold on each side.
    c.stroke(door, ink::red, 7);
    marquee(c, c.width() - 12, c.height() - 12, 14, 26, 3.2);
}

void winningGlow(Canvas& c) {
    rays(c, 109, 14, ink::paleGold);
    // The beams start at the centre; erasing the disc leaves them outside radius 85 only. It has
    // to happen before the glow, arcs and sparkles, which reach into that disc.
    c.erase(circle(85));
    // The stops are fractions of the radius 104, so the brightest ring, at 0.82, falls at about
    // 85, right on the erased edge, and fades to both sides.
    c.fill(circle(104), Paint(Paint::Kind::Radial,
                              {{0.6, ink::gold.alpha(0)}, {0.82, ink::gold.alpha(0.75)}, {1, ink::gold.alpha(0)}}));
    c.stroke(arc(85, 0, 70).around(3), ink::white, 3);
    // The large sparkles take the angles 70, 190 and 310, where the three arcs end; the small ones
    // fall between them.
    for (int i = 0; i < 6; ++i) sparkle(c, polar(85, 70 + 60 * i), i % 2 ? 11 : 20);
}

void bettingArea(Canvas& c, const Shape& area, const Paint& tint) {
    c.fill(area, tint);
    c.stroke(area, ink::gold.alpha(0.85), 2);
}

void xocDiaFelt(Canvas& c) {
    const Shape rail = c.area(6, 56), felt = box(1134, 560, 44);
    shadow(c, rail, 4);
    c.outlined(rail, rgb(0x6b1018), goldLeaf(), 3);
    c.fill(felt, radial({ink::felt.lighter(0.14), ink::felt, ink::felt.darker(0.4)}));
    brocade(c, felt, 28, ink::white.alpha(0.035));
    c.innerGlow(felt, ink::black.alpha(0.6), 18);
    goldRim(c, felt, 3);

    // The ring and its stars are drawn about the origin and moved up together.
    c.placed({.y = -33}, [&] {
        c.stroke(circle(146), ink::gold.alpha(0.6), 2);
        c.fill(star(4, 1.6, 4).at(0, -155).around(40), ink::gold.alpha(0.6));
    });
    const Ink shade = ink::black.alpha(0.16);
    for (const double side : {-1, 1}) {
        // The outlines are written once for the right half; a scale of -1 flips them for the left.
        const auto sided = [&](const char* notation) { return path(notation).scaled(side, 1); };
        bettingArea(c, sided("M522 -238 L522 -72 L182 -72 Q176 -170 232 -238 Z"), shade);
        bettingArea(c, sided("M522 -62 L522 108 L150 108 Q190 50 183 -62 Z"), shade);
        const Ink door = side < 0 ? rgb(0xa3122a) : rgb(0x16419c);
        // Centred 279 out and 556 wide, each door runs from 1 to 557, which leaves a gap of 2 at
        // the middle of the table.
        const Shape mainDoor = box(556, 140, 20).at(side * 279, 198);
        bettingArea(c, mainDoor, radial({door.lighter(0.05), door, door.darker(0.4)}));
        brocade(c, mainDoor, 24, ink::gold.alpha(0.09));
        for (const double y : {-153, 21}) c.fill(pill(38, 162).at(side * 545, y), ink::black.alpha(0.3));
        // One field for each of the three areas on a side, from top to bottom. Only x is mirrored,
        // so the two halves stay level.
        for (const Point total : {Point{300, -103}, {252, 71}, {76, 230}}) {
            ivoryField(c, box(142, 32, 9).at(side * total.x, total.y));
        }
        for (const double y : {-155, 15}) cloud(c, {.x = side * 420, .y = y, .scale = 0.86}, ink::gold.alpha(0.2));
    }
    // The plaque comes last because it overlaps the upper edge of the felt and its rim.
    const Shape plaque = path("M-190 -282 L190 -282 L166 -226 Q160 -212 144 -212 L-144 -212 Q-160 -212 -166 -226 Z");
    shadow(c, plaque);
    ivoryField(c, plaque);
    goldRim(c, plaque);
}

/// Hangs from the top bar, which hides all but its lowest 59 units; the table's title is written there.
void casinoPlate(Canvas& c) {
    plate(c, path("M-212 -86 L212 -86 L212 30 Q200 81 150 81 L-150 81 Q-200 81 -212 30 Z"), ink::wine,
          {.rim = 4, .gloss = 0});
    // The field runs from 23 to 73, so its top 6 units lie under the bar and no upper edge shows.
    ivoryField(c, box(330, 50, 20).at(0, 48));
}

Motif doorName(std::string_view name, Ink edge, double offset) {
    return [=](Canvas& c) { headline(c, words(name, 60, Font::Serif).at(offset, 8), edge); };
}

/// The history popup writes a count 30 units below the centre.
Motif tally(std::string_view name, Ink ground, Ink lettered) {
    return [=](Canvas& c) {
        const Shape card = box(96, 118, 14);
        c.fill(card, down({ground.lighter(0.15), ground.darker(0.1)}));
        goldRim(c, card);
        // The name is raised to -20 and the line lies at 5, which keeps the lower part clear for
        // the count.
        c.fill(words(name, 28).at(0, -20), lettered);
        c.fill(box(70, 1.5).at(0, 5), ink::deepGold);
    };
}

void historyBoard(Canvas& c) {
    well(c, c.area(2, 16), ink::felt.darker(0.45));
    // Three lines make four rows of about 71 units. They run from -218 to 342, so the left end of
    // the board stays undivided.
    for (const double y : {-71, 0, 71}) c.fill(box(560, 1.5).at(62, y), ink::gold.alpha(0.25));
}

/// The value is written on it in white.
Motif stakeChip(Ink colour, bool chosen) {
    return [=](Canvas& c) {
        if (chosen) c.glow(circle(50), ink::gold, 8);
        // A chosen chip is drawn at 47 instead of 50 so that the glow shows round it.
        chip(c, chosen ? 47 : 50, colour);
        // The chip gets no label and so carries a suit sign. This disc, with its rim, covers the
        // sign and the pale inlay to make a dark ground for the value.
        c.fill(circle(35), radial({colour.darker(0.25), colour.darker(0.65)}));
        goldRim(c, circle(35), 2.5);
    };
}

void trayFront(Canvas& c) {
    // The shape occupies just the lower part of the tile, from 6 to 36. Its tile is the same size
    // as that of khung_chip_1.
    plate(c, path("M-258 6 Q-250 20 -232 20 L232 20 Q250 20 258 6 Q260 36 232 36 L-232 36 Q-260 36 -258 6 Z"),
          ink::wine, {.rim = 2.5, .shadow = 0});
    for (int stud = -4; stud <= 4; ++stud) c.fill(star(4.5, 2, 4).at(stud * 52, 28), ink::gold);
}

/// A row for each colour: seven frames of a tumble, then the chip at rest with its Xu and its Ruvo value.
void chipSprites(Canvas& c) {
    // The Ruvo value is a tenth of the Xu value in every row; both are written out, so change them
    // together.
    struct Row {
        Ink colour;
        int xu, ruvo;
    };
    const std::array<Row, 4> rows{{{rgb(0xe89a10), 5000, 500},
                                   {ink::blue, 20000, 2000},
                                   {ink::red, 100000, 10000},
                                   {ink::violet, 500000, 50000}}};
    // The factors squash the chip from full face to nearly edge-on at 0.22 and open it again. The
    // last stops at 0.93, short of full, so the first frame can follow it.
    constexpr std::array tumble{1.0, 0.85, 0.55, 0.22, 0.4, 0.7, 0.93};
    // Cells are 64 square and placed by their centres: nine columns and four rows fill 576 by 256,
    // starting at -256 and -96.
    double y = -96;
    for (const Row& row : rows) {
        double x = -256;
        for (const double squash : tumble) {
            // Deriving the turn from x adds 25.6 degrees per frame, from -102.4 in the first to
            // 51.2 in the seventh.
            c.placed({.x = x, .y = y, .turn = x * 0.4, .squash = squash}, [&] { chip(c, 28, row.colour); });
            x += 64;
        }
        for (const int value : {row.xu, row.ruvo}) {
            // Here x has reached 192, the eighth column. At radius 29 the chip's lower edge hangs
            // about 2.3 below its face, and lifting it by 1 centres it in the cell.
            c.placed({.x = x, .y = y - 1}, [&] { chip(c, 29, row.colour, shortAmount(value)); });
            x += 64;
        }
        y += 64;
    }
}

Motif divider(Ink colour) {
    // The length comes from the canvas, so one painter serves both the 384-high and the 100-high
    // tile.
    return [=](Canvas& c) { c.fill(box(2, c.height()), down({colour.alpha(0), colour, colour, colour.alpha(0)})); };
}

}  // namespace

void addDiceTables(Catalogue& catalogue) {
    Sheet& sheet = catalogue.sheet("img_v3/minigame_sheet");
    sheet.add("pot_sample", 258, 186, doorPlate);
    sheet.add("layout_doimau", 258, 186, luckyDoor);
    sheet.add("effect_small", 218, 218, winningGlow);
    sheet.add("khung_casino", 438, 176, casinoPlate);
    sheet.add("khung_xocdia", 1160, 600, xocDiaFelt);
    sheet.add("text_chan", 260, 98, doorName("CHẴN", rgb(0x7a0a14), 6));
    sheet.add("text_le", 170, 98, doorName("LẺ", rgb(0x0c2460), -6));
    sheet.add("Chan", 130, 130, tally("CHẴN", ink::ivory, ink::red));
    sheet.add("Le", 130, 130, tally("LẺ", rgb(0x1a3f9a), ink::white));
    sheet.add("layout_vi", 710, 287, historyBoard);
    sheet.add("light", 4, 384, divider(ink::gold.alpha(0.5)));
    sheet.add("line_doc", 16, 100, divider(ink::gold));

    sheet.add("chip102_1", 116, 116, stakeChip(ink::blue, false));
    sheet.add("chip102_2", 116, 116, stakeChip(ink::red, true));
    // The chip is drawn for a tile of 116, so it is scaled down to fit 104.
    sheet.add("sotien_1", 104, 104, [](Canvas& c) { show(c, stakeChip(ink::slate, false), {.scale = 0.92}); });
    sheet.add("sotien_2", 104, 104, [](Canvas& c) { show(c, stakeChip(ink::green, true), {.scale = 0.96}); });
    sheet.add("bg_bet_selected", 116, 116, [](Canvas& c) { halo(c, {}, 58, ink::gold); });
    sheet.add("btn_huycuoc", 180, 80, wordButton(ink::red, "HỦY CƯỢC"));
    sheet.add("khung_chip_1", 526, 78, [](Canvas& c) {
        well(c, c.area(4, 30), rgb(0x24040f));
        goldRim(c, c.area(4, 30));
    });
    sheet.add("khung_chip_2", 526, 78, trayFront);
    catalogue.image("sprite_chip.png", 576, 256, chipSprites);
}

}  // namespace vemora::art
