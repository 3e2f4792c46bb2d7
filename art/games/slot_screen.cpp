// The hall, the reel frame, the bars and the controls that all slot machines share.

#include "art/families.h"
#include "art/games/fairground.h"
#include "art/games/treasures.h"

namespace vemora::art {
namespace {

constexpr double pillarX = 565;

void pillar(Canvas& c) {
    const Shape shaft = box(78, 900);
    c.glow(shaft, ink::black.alpha(0.7), 20);
    c.fill(shaft, across({rgb(0x24030c), rgb(0x6e0c22), rgb(0x4a0718), rgb(0x1c0209)}));
    for (const double x : {-39, 39}) c.stroke(line({{x, -450}, {x, 450}}), ink::deepGold, 2);
}

void hall(Canvas& c) {
    constexpr double pitch = 44;
    constexpr Ink thread = ink::gold.alpha(0.1);
    c.fill(c.area(), radial({rgb(0xc21f3a), rgb(0x8a0f30), rgb(0x3d0a1e)}));
    brocade(c, box(2 * pillarX, c.height()), pitch, thread);
    for (const double side : {-1, 1}) {
        // Wide screens lay mirror images beside the hall. Beyond the pillars the wall darkens only from top to
        // bottom, and its lattice is centred on the edge, so that an image and its mirror meet without a seam.
        const double edge = c.width() / 2;
        const Shape wall = box(2 * (edge - pillarX), c.height()).at(side * edge, 0);
        c.fill(wall, down({rgb(0x3d0a1e), rgb(0x5a0c26), rgb(0x3d0a1e)}));
        brocade(c, wall, pitch, thread);
        for (const double y : {-400, 40, 140, 350}) {
            cloud(c, {.x = side * 665, .y = y, .scale = 0.59}, ink::gold.alpha(0.4));
        }
        c.placed({.x = side * pillarX}, [&] { pillar(c); });
        c.stroke(line({{side * 662, -450}, {side * 662, -130}}), ink::deepGold, 2);
        for (const double y : {-235, -105}) lantern(c, {.x = side * 662, .y = y, .scale = 0.72}, 10);
        coinHeap(c, {side * 680, 265}, 150, 60, 16);
    }
}

/// The lit surround of the reels, apart from the hall, which wide screens repeat beside it.
void casing(Canvas& c) {
    const Shape surround = box(1024, 526, 26);
    c.glow(surround, ink::orange.alpha(0.8), 34);
    goldRim(c, surround, 27);
    c.stroke(surround, rgb(0x7a0a1e), 18);
    marquee(c, 1024, 526, 26, 36, 5);
}

void reelFrame(Canvas& c) {
    c.fill(c.area(4, 16), ink::night);
    for (int reel = -2; reel <= 2; ++reel) {
        const Shape drum = box(192, 488, 8).at(reel * 199, 0);
        c.fill(drum, down({rgb(0x12031c), rgb(0x38104e), rgb(0x4e1a66), rgb(0x38104e), rgb(0x12031c)}));
        brocade(c, drum, 32, ink::white.alpha(0.04));
        // Each reel is a drum behind glass: darker where it turns away, with a streak of light down one side.
        c.fill(drum, across({ink::black.alpha(0.4), ink::clear, ink::clear, ink::clear, ink::black.alpha(0.4)}));
        c.fill(box(14, 440, 7).at(reel * 199 - 62, 0), across({ink::clear, ink::white.alpha(0.07), ink::clear}));
        c.innerGlow(drum, ink::black.alpha(0.75), 16);
        gloss(c, drum, 0.05);
    }
    for (const double x : {99.5, 298.5}) {
        c.fill(box(4, 492).at(x, 0).mirrored(), down({ink::umber, ink::gold, ink::paleGold, ink::gold, ink::umber}));
    }
    goldRim(c, c.area(5, 16), 8);
}

/// A lacquered bar with its gold edge towards the reels: `edge` is 1 for below and -1 for above.
void bar(Canvas& c, double edge) {
    const double rail = edge * (c.height() / 2 - 9);
    const Shape body = box(c.width() + 40, c.height()).at(0, -edge * 9);
    c.glow(body, ink::black.alpha(0.8), 8);
    c.fill(body, down({rgb(0x6e0c2c), rgb(0x3d0a1e), rgb(0x20040f)}));
    c.clipped(body, [&] { waves(c, c.width(), c.height(), 44, ink::gold.alpha(0.09)); });
    c.outlined(box(c.width() + 8, 6).at(0, rail), goldLeaf(), ink::umber, 1);
}

/// The screen writes the value 20 units below the centre.
Motif readout(std::string_view title, Ink colour) {
    return [=](Canvas& c) {
        plate(c, c.area(2.5, 13), colour, {.rim = 2.5, .gloss = 0.16, .shadow = 0});
        lettering(c, words(title, 20, Font::Heavy, c.width() - 24).at(0, -19), down({ink::white, ink::gold}));
        well(c, box(c.width() - 14, 37, 9).at(0, 18.5), ink::night);
    };
}

/// The middle stays bare and bright, for the count of free spins that the screen writes in black 4 below it.
void spinButton(Canvas& c, bool pressed) {
    const Ink face = pressed ? rgb(0xe8a21c) : rgb(0xffcf33);
    plate(c, box(184, 130, 52), rgb(0xb3121f), {.rim = 4, .gloss = 0, .shadow = 4});
    marquee(c, 171, 117, 46, 21, 2.4);
    c.placed({.scale = pressed ? 0.96 : 1}, [&] {
        const Shape cap = box(158, 104, 40);
        c.outlined(cap, down({ink::orange, face, face.lighter(0.65), face, ink::orange}), ink::umber, 1.5);
        c.innerGlow(cap, rgb(0xb5500c, 0.7), 6);
        lettering(c, words("QUAY", 35).at(0, -30), down({ink::white, ink::ivory}), rgb(0xa30d1a), 3);
        lettering(c, symbol(U'\uf021', 21).at(0, 35) + star(7, 3.2).at(30, 35).mirrored(), ink::white, rgb(0xa30d1a),
                  1.8);
    });
}

Motif autoButton(Ink colour, char32_t code, std::string_view text) {
    return [=](Canvas& c) {
        plate(c, c.area(4, 18), colour, {.shadow = 2});
        lettering(c, symbol(code, 30).at(0, -13), down({ink::white, ink::gold}), colour.darker(0.7), 1.5);
        caption(c, words(text, 18, Font::Narrow, 72).at(0, 21));
    };
}

/// The field under a history's rows, whose first row starts 174 above the middle: sunk into the popup and darker
/// than it, so that the rows read, with a fine line of light inside its gold edge.
void contentField(Canvas& c) {
    const Shape field = box(c.width() - 12, c.height() - 8, 14).at(0, -2);
    shadow(c, field, 4);
    c.fill(field, down({rgb(0x2a0614, 0.9), rgb(0x400a22, 0.84), rgb(0x2a0614, 0.9)}));
    c.innerGlow(field, ink::black.alpha(0.55), 18);
    gloss(c, field, 0.05);
    c.stroke(box(c.width() - 24, c.height() - 20, 9).at(0, -2), ink::paleGold.alpha(0.2), 1.2);
    goldRim(c, field, 2.5);
}

void helpButton(Canvas& c) {
    plate(c, c.area(3, 14), ink::blue, {.rim = 2.5, .shadow = 0});
    lettering(c, words("?", 52), down({ink::white, ink::gold}), ink::blue.darker(0.7));
}

}  // namespace

void addSlotScreen(Catalogue& catalogue) {
    const Ink lacquer = rgb(0xa50f3c);
    Sheet& sheet = catalogue.sheet("img_v3/1slot");
    sheet.add("slot_bkg_slot", 1425, 900, hall);
    sheet.add("slot_hudBar", 1425, 108, [](Canvas& c) { bar(c, 1); });
    sheet.add("slot_bottomBar", 1425, 138, [](Canvas& c) { bar(c, -1); });
    sheet.add("slot_bgLayout", 320, 200, [](Canvas& c) { plate(c, c.area(7, 20), ink::burgundy, {.gloss = 0}); });
    sheet.add("slot_bgTitle", 360, 80, [](Canvas& c) { ribbon(c, 350, 52, ink::red); });

    sheet.add("slot_bgLine", 116, 86, readout("DÒNG", ink::green.darker(0.1)));
    sheet.add("slot_bgBet", 140, 86, readout("CƯỢC", lacquer));
    sheet.add("slot_bgAll", 226, 86, readout("TỔNG CƯỢC", lacquer));
    sheet.add("slot_bgWin", 226, 86, readout("THẮNG", ink::violet));
    sheet.add("slot_btn_help", 66, 86, helpButton);
    sheet.add("slot_spin_auto_off", 96, 86, autoButton(ink::blue, U'\uf01e', "TỰ QUAY"));
    sheet.add("slot_spin_auto_on", 96, 86, autoButton(ink::red, U'\uf04d', "DỪNG"));
    sheet.add("slot_btn_spin_nor", 196, 142, [](Canvas& c) { spinButton(c, false); });
    sheet.add("slot_btn_spin_chose", 196, 142, [](Canvas& c) { spinButton(c, true); });

    sheet.add("slot_btn_back", 88, 76, roundButton(lacquer, U'\uf060'));
    sheet.add("slot_btn_setting", 88, 86, roundButton(lacquer, U'\uf013'));
    sheet.add("slot_btn_user_history", 88, 86, roundButton(lacquer, U'\uf1da'));
    sheet.add("slot_btn_jackpot_history", 88, 86, roundButton(lacquer, U'\uf091'));
    sheet.add("slot_btn_choithu", 184, 78, wordButton(ink::green, "CHƠI THỬ"));
    sheet.add("slot_btn_choithat", 184, 78, wordButton(lacquer, "CHƠI THẬT"));
    sheet.add("slot_btn_choithat_2", 184, 78, wordButton(ink::orange, "CHƠI THẬT"));
    sheet.add("slot_btn_chan", 184, 78, wordButton(ink::blue, "DÒNG CHẴN"));
    sheet.add("slot_btn_le", 184, 78, wordButton(ink::violet, "DÒNG LẺ"));
    sheet.add("slot_btn_all", 184, 78, wordButton(ink::green, "TẤT CẢ"));
    sheet.add("slot_btn_bochon", 184, 78, wordButton(ink::red, "BỎ CHỌN"));
    sheet.add("slot_layout_tienslot", 290, 58, [](Canvas& c) {
        well(c, c.area(3, 26), ink::night);
        goldRim(c, c.area(3, 26));
    });
    sheet.add("slot_icon_ruvo", 68, 66, [](Canvas& c) { ruby(c, {.scale = 0.6}); });
    sheet.add("slot_icon_hu", 68, 72, [](Canvas& c) { c.placed({.scale = 0.6}, [&] { jar(c, ink::red); }); });

    Sheet& second = catalogue.sheet("img_v3/2slot");
    second.add("slot_mainBg", 1004, 504, reelFrame);
    catalogue.sheet("img_v3/3slot").add("slot_casing", 1100, 600, casing);
    second.add("slot_bgContent", 920, 360, contentField);
}

}  // namespace vemora::art
