// What tells the three slot machines apart: their symbols, their cabinets in the chooser and their win pictures.

#include "art/families.h"
#include "art/games/fairground.h"
#include "art/games/pay_tables.h"
#include "art/games/treasures.h"

#include <array>

namespace vemora::art {
namespace {

// Symbols and grounds run in parallel: index n of both belongs to picture n + 1. The order must
// also match the pay table, because addMachine looks up its entry with the same index.
struct Machine {
    // Begins the machine's image names, as in "793_0", and sits inside others, as in
    // "slot_793_win_1". The value "795" also picks another sheet for the room sign in
    // addSlotMachines.
    std::string room;
    std::string_view title;
    Ink colour;
    // The bright centre of the cabinet's body, and the corner bulbs of framed symbols that carry
    // no tag.
    Ink light;
    Shape tile;                    ///< What the lesser symbols stand on.
    std::array<Ink, 7> grounds;    ///< Behind each symbol: a colour that sets it off, and tells it from the others.
    std::array<Motif, 7> symbols;  ///< The most valuable first.
};

// The glaze is captured by value, so the motif can be kept after this call has returned.
Motif jarOf(Ink glaze) {
    return [=](Canvas& c) { jar(c, glaze); };
}

// Builds the table afresh on each call and returns it by value, so callers that keep a machine for
// later painting must copy it.
std::array<Machine, 3> machines() {
    const Motif diamond = jewel(rgb(0x1eb4f0));
    return {{
        {"793",
         "TẾT PHÁT TÀI",
         rgb(0xc4141f),
         rgb(0xffa53a),
         star(72, 72, 4).turned(22.5),
         {ink::orange, rgb(0xc4141f), rgb(0xe8a818), rgb(0xc01848), rgb(0x0b8a72), rgb(0x3c9c2c), rgb(0x1c5cd0)},
         {jarOf(ink::red), creature("🐲"), luckyEnvelope, goldIngot, silkLantern, creature("🍑"), apricotFlower}},
        {"794",
         "THỦY CUNG",
         rgb(0x0b5cbf),
         rgb(0x3fe0f0),
         circle(68),
         {ink::orange, rgb(0x0b5cbf), rgb(0xf0508c), rgb(0x14b4c4), rgb(0xe8a830), rgb(0x0b5cdf), rgb(0x14a060)},
         {jarOf(rgb(0x12a5c9)), pearlShell, creature("🐬"), creature("🐙"), creature("🐢"), creature("🐠"),
          creature("🦀")}},
        {"795",
         "SIÊU TRÁI CÂY",
         rgb(0x6d1fb8),
         rgb(0xff6ad5),
         star(76, 66, 6).turned(30),
         {ink::orange, rgb(0xe8a818), rgb(0xd02878), rgb(0xd02030), rgb(0x14a0b4), rgb(0x1c5cd0), rgb(0x8cc428)},
         {jarOf(ink::violet), luckySeven, diamond, bell, creature("🍉"), creature("🍋"), creature("🍒")}},
    }};
}

// Sits at a fixed 54 below the centre, over the foot of the symbol. reelSymbol lifts the symbol by
// 9 to make room for it.
void tag(Canvas& c, std::string_view text, Ink colour) {
    c.placed({.y = 54}, [&] {
        ribbon(c, 148, 30, colour);
        lettering(c, words(text, 20, Font::Heavy, 104).at(0, 1), down({ink::white, ink::paleGold}), colour.darker(0.7));
    });
}

// Numbers run from 1 to 7 and anything else makes at() throw. Symbols 4 to 7 stand on the
// machine's own tile and return early, so the pay entry affects the look of the first three alone.
void reelSymbol(Canvas& c, const Machine& machine, int number, const Value& pay) {
    constexpr int framedSymbols = 3;
    const Motif& motif = machine.symbols.at(number - 1);
    const Ink ground = machine.grounds.at(number - 1);
    if (number > framedSymbols) {
        shadow(c, machine.tile, 2);
        c.fill(machine.tile, radial({ground.lighter(0.4), ground, ground.darker(0.45)}, 0.5, 0.35));
        c.innerGlow(machine.tile, ground.darker(0.7), 10);
        gloss(c, machine.tile, 0.18);
        goldRim(c, machine.tile, 3.5);
        show(c, motif, {.scale = 1.12});
        return;
    }
    // The early return above keeps number at 3 or less here. Raising framedSymbols needs a further
    // shape in this list, or at() throws for the added number.
    const Shape frame = std::array{star(75, 65, 16), box(140, 140, 20), circle(69)}.at(number - 1);
    shadow(c, frame);
    c.fill(frame, radial({ground.lighter(0.65), ground, ground.darker(0.55)}));
    c.clipped(frame, [&] { rays(c, 100, 12, ink::paleGold.alpha(0.6)); });
    goldRim(c, frame, number == 1 ? 4 : 6);
    const bool jackpot = pay.contains("jackpot"), free = pay.contains("freeSpins");
    // The condition groups as (jackpot || free), so either tag lifts the symbol. Free spins also
    // shrink it to 1.02.
    show(c, motif, {.y = jackpot || free ? -9.0 : 0.0, .scale = free ? 1.02 : 1.14});
    if (jackpot) tag(c, "NỔ HŨ", ink::red);
    if (free) tag(c, "MIỄN PHÍ", ink::wine.lighter(0.08));
    if (!jackpot && !free) {
        // The angles are 45, 135, 225 and 315 degrees. A distance of 89 puts each bulb about 63
        // from the centre on both axes, inside the 160 unit picture.
        for (int corner = 0; corner < 4; ++corner) bulb(c, polar(89, 45 + 90 * corner), 4.5, machine.light);
    }
}

// Shows three reels 90 apart, each with one whole symbol and parts of its neighbours above and
// below. Everything is clipped to the window, because the outer rows are centred at 76 while the
// window ends at 58.
void cabinetReels(Canvas& c, const Machine& machine) {
    const Shape window = box(270, 116, 14);
    c.clipped(window, [&] {
        c.fill(window, down({rgb(0x8f7350), ink::ivory, ink::white, ink::ivory, rgb(0x8f7350)}));
        // 45 is halfway between two reel centres, so the divider must move if the spacing of 90
        // changes.
        c.fill(box(4, 116).at(45, 0).mirrored(), ink::deepGold);
        for (int reel = -1; reel <= 1; ++reel) {
            show(c, machine.symbols.at(4 + reel), {.x = reel * 90.0, .scale = 0.74});
            for (const int row : {-1, 1}) {
                // Cycles through indices 4 to 6 so that no reel repeats a symbol. The left reel
                // has 5 above, 3 in the middle and 4 below; the middle reel has 6, 4 and 5. Adding
                // 3 keeps the remainder from going negative, since the smallest sum is then 1.
                show(c, machine.symbols.at(4 + (reel + row + 3) % 3),
                     {.x = reel * 90.0, .y = row * 76.0, .scale = 0.62});
            }
        }
        // Comes after the symbols so that the shade falls over them too and the drums seem to lie
        // deep in the window.
        c.innerGlow(window, ink::black.alpha(0.7), 9);
        // The glass over the reels catches the light in two slanting streaks.
        c.fill(polygon({{-96, -58}, {-60, -58}, {-112, 58}, {-148, 58}}), ink::white.alpha(0.2));
        c.fill(polygon({{-48, -58}, {-36, -58}, {-88, 58}, {-100, 58}}), ink::white.alpha(0.14));
        gloss(c, window, 0.12);
    });
    // Drawn outside the clip, which would otherwise cut the rim along the window's edge.
    goldRim(c, window, 6);
}

/// The chooser writes the jackpot across the top, 27 units below the edge.
void cabinet(Canvas& c, const Machine& machine) {
    // The lever goes first: its arm starts at x = 160, and the body, which reaches 163, then hides
    // the joint. The wider dark stroke leaves an outline 1.5 wide on each side of the silver one.
    c.stroke(path("M160 70 L177 64 L177 -6"), ink::umber, 10);
    c.stroke(path("M160 70 L177 64 L177 -6"), silverLeaf(), 7);
    c.outlined(circle(13).at(177, -14), radial({ink::white, ink::red, ink::wine}, 0.35, 0.3), ink::umber, 1.2);

    const Shape body = box(326, 330, 58).at(0, 5);
    shadow(c, body, 8);
    c.fill(body, radial({machine.light, machine.colour, machine.colour.darker(0.6)}, 0.5, 0.25));
    c.clipped(body, [&] { c.placed({.y = -70}, [&] { rays(c, 230, 16, ink::paleGold.alpha(0.55)); }); });
    goldRim(c, body, 19);
    c.stroke(body, machine.colour.darker(0.55), 12);
    // Repeats the body's width, height, corner and offset, so the lights follow its edge. Change
    // these together with the body.
    c.placed({.y = 5}, [&] { marquee(c, 326, 330, 58, 27, 3.8); });

    // The two side symbols come before the most valuable one, which overlaps them in the middle.
    show(c, machine.symbols[1], {.x = -92, .y = -66, .scale = 0.92, .turn = -12});
    show(c, machine.symbols[2], {.x = 92, .y = -66, .scale = 0.92, .turn = 12});
    show(c, machine.symbols[0], {.y = -68, .scale = 1.2});
    c.placed({.y = 48}, [&] { cabinetReels(c, machine); });
    for (const double side : {-1, 1}) coinHeap(c, {side * 146, 116}, 56, 34, 12);
    c.placed({.y = 140}, [&] { ribbon(c, 372, 58, machine.colour); });
    headline(c, words(machine.title, 40, Font::Heavy, 274).at(0, 143), machine.colour.darker(0.7));

    // The picture is 384 high, so its top edge is at -192, and 27 below that is -165, the middle
    // of this field. Moving it would part it from the jackpot text.
    const Shape meter = pill(270, 46).at(0, -165);
    well(c, meter, ink::night);
    goldRim(c, meter, 5);
}

// Adds 19 pictures: the cabinet, seven symbols both sharp and blurred, two spin buttons and two
// win pictures. The painting lambdas copy the machine, because the reference points into a table
// that lasts only as long as the caller's loop.
void addMachine(Sheet& sheet, const Machine& machine, const Value& symbols) {
    const std::string& room = machine.room;
    sheet.add(room + "_0", 384, 384, [=](Canvas& c) { cabinet(c, machine); });
    for (int number = 1; number <= 7; ++number) {
        const std::string name = room + "_" + std::to_string(number);
        // The pay entry is looked up when the symbol is painted, so the table needs one for each
        // of the seven numbers.
        const Motif sharp = [=](Canvas& c) { reelSymbol(c, machine, number, symbols.at(number - 1)); };
        sheet.add(name, 160, 160, sharp);
        sheet.add(name + "_blur", 160, 160, [=](Canvas& c) {
            show(c, sharp, {.scale = 0.92, .squash = 0.92});
            // Must follow the drawing, since it smears what is already on the canvas. The smaller
            // scale above leaves the smear some room at the edges.
            c.blur(1, 14);
        });
    }
    sheet.add(room + "_spin_0", 120, 120, roundButton(machine.colour, U'\uf021'));
    sheet.add(room + "_spin_1", 120, 120, roundButton(machine.colour.darker(0.45), U'\uf021'));
    sheet.add("slot_" + room + "_win_1", 768, 384,
              [=](Canvas& c) { celebration(c, "NỔ HŨ", machine.colour, machine.symbols[0], machine.symbols[3]); });
    sheet.add("slot_" + room + "_win_2", 768, 384,
              [=](Canvas& c) { celebration(c, "THẮNG LỚN", machine.colour, machine.symbols[1], machine.symbols[2]); });
}

/// The machine's name between two of its symbols, on a sign.
void roomSign(Canvas& c, const Machine& machine) {
    plate(c, c.area(8, 30), machine.colour, {.rim = 5});
    show(c, machine.symbols[1], {.x = -150, .scale = 0.62});
    show(c, machine.symbols[2], {.x = 150, .scale = 0.62});
    headline(c, words(machine.title, 34, Font::Heavy, 220), machine.colour.darker(0.7));
}

/// A step of the lights that run round a winning symbol.
void winningFrame(Canvas& c, int step) {
    const Shape frame = box(150, 148, 20);
    // Odd steps are yellow and even ones orange, so the frame flickers as the steps play.
    const Ink flame = step % 2 ? rgb(0xffe23a) : rgb(0xffa51e);
    c.innerGlow(frame, flame, 12 + 2 * step);
    // The strokes run from widest to narrowest. Each leaves a border of the one beneath, which
    // makes a white core fading out to orange.
    c.stroke(frame, ink::orange.alpha(0.35), 16);
    c.stroke(frame, flame.alpha(0.7), 11);
    c.stroke(frame, flame, 7);
    c.stroke(frame, ink::white, 3);
    // Two sparkles face each other and move on 45 degrees a step, from -90 at step 1 to 45 at step
    // 4. A fifth step would land on 90 and 270, the same two places as step 1, so the loop closes
    // without a jump.
    for (const double side : {0, 180})
        sparkle(c, polar(step % 2 ? 68 : 92, side + 45 * (step - 3)), step % 2 ? 17 : 21);
}

/// A length of the win banner's bar. True for the two ends, pieces 1 and 4, where it stops under an emblem.
/// Piece 2 is stretched to any length, so it varies only from top to bottom.
bool bannerPiece(Canvas& c, int piece, Ink lacquer) {
    // The bar is 100 long in a picture 64 wide. Piece 1 covers 0 to 100, so it starts at the
    // middle and runs off the right edge; piece 4 mirrors it, and the others run off both edges.
    const int shift = piece == 1 ? 50 : piece == 4 ? -50 : 0;
    c.fill(box(100, 52).at(shift, 0), ink::umber);
    c.fill(box(100, 49).at(shift, 0), down({ink::paleGold, ink::gold, ink::gold}));
    c.fill(box(100, 41).at(shift, 0), down({lacquer.lighter(0.15), lacquer.darker(0.2), lacquer.darker(0.55)}));
    if (piece == 3) sparkle(c, {12, -22}, 9);
    // Tells the caller to draw the emblem, which has to come afterwards to cover the bar's cut
    // end.
    return shift != 0;
}

}  // namespace

void addSlotMachines(Catalogue& catalogue) {
    // All three machines share this one pay table.
    const Value symbols = payTable(catalogue, "slot")["symbols"];
    Sheet& icons = catalogue.sheet("img_v3/slot/slot_icon");
    // The temporary array lives until the loop ends, and the lambdas made inside copy what they
    // need from it.
    for (const Machine& machine : machines()) {
        addMachine(icons, machine, symbols);
        catalogue.sheet(machine.room == "795" ? "img_v3/2slot" : "img_v3/1slot")
            .add("slot_bgRoom_" + machine.room, 400, 110, [=](Canvas& c) { roomSign(c, machine); });
    }
    // The same number picks a piece of each banner and a step of the winning lights, so both sets
    // must keep four pictures.
    for (int step = 1; step <= 4; ++step) {
        const std::string number = std::to_string(step);
        icons.add("addgold_" + number, 64, 64, [=](Canvas& c) {
            if (bannerPiece(c, step, rgb(0xa00c24))) coin(c, {}, 29);
        });
        icons.add("addred_" + number, 64, 64, [=](Canvas& c) {
            if (bannerPiece(c, step, rgb(0x54188c))) ruby(c, {.scale = 0.58});
        });
        catalogue.sheet("img_v3/highlight_efx").add("slot_efx_slot_" + number, 166, 166, [=](Canvas& c) {
            winningFrame(c, step);
        });
    }
    const Motif gem = jewel(ink::red);
    catalogue.sheet("img_v3/2slot").add("slot_efx_bigwin", 726, 302, [=](Canvas& c) {
        celebration(c, "THẮNG LỚN", ink::violet, goldIngot, gem);
    });
    catalogue.sheet("img_v3/3slot").add("slot_efx_nohu", 726, 302, [=](Canvas& c) {
        celebration(c, "NỔ HŨ", ink::red, jarOf(ink::red), gem);
    });
}

}  // namespace vemora::art
