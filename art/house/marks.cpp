/*
 * Builds small status marks, many of them from factory functions that return painters, and adds
 * them to three sheets. A factory copies its arguments into the painter, while sizes that depend
 * on the picture are read from the canvas when it paints.
 */
#include "art/house/house.h"

#include <algorithm>

namespace vemora::art {
namespace {

// The smaller side sets the size: a 36 by 42 picture gives 36 * 0.76, about 27, so the symbol fits
// either way.
Painting glyph(char32_t code, Paint face = goldLeaf()) {
    return [=](Canvas& c) { lettering(c, symbol(code, std::min(c.width(), c.height()) * 0.76).at(0, -1), face); };
}

// The rim grows with the bead but never falls below 1.5: radius 23 gives about 2.9, and radius 12
// gives exactly 1.5.
void bead(Canvas& c, double radius, Ink colour) {
    plate(c, circle(radius), colour, {.rim = std::max(1.5, radius / 8), .gloss = 0.35, .shadow = 1.5});
}

Painting label(const char* text, Ink colour) {
    return [=](Canvas& c) {
        plate(c, c.area(2, 16), colour, {.rim = 2, .shadow = 0});
        caption(c, words(text, 20, Font::Heavy, c.width() - 24).at(0, 1.5));
    };
}

// Strength 1 lights one bar red, 2 lights two gold, and 3 or 4 light that many green; the other
// bars stay slate. A strength of 0 would leave all four slate.
Painting signal(int strength) {
    return [=](Canvas& c) {
        const Ink lit = strength == 1 ? ink::red : strength == 2 ? ink::gold : ink::green;
        // A bar is bar * 8 high and centred at 16 - bar * 4, so all of them stand on y 16: bar 1
        // spans 8 to 16 and bar 4 spans -16 to 16.
        for (int bar = 1; bar <= 4; ++bar)
            c.fill(box(7, bar * 8, 2).at(bar * 10 - 25, 16 - bar * 4), shaded(bar <= strength ? lit : ink::slate));
    };
}

Painting emoticonTab(const char* face, Ink tint) {
    return [=](Canvas& c) { c.tinted(tint, [&] { c.emoji(face, 52); }); };
}

}  // namespace

void addMarks(Catalogue& catalogue) {
    Sheet& button = catalogue.sheet(sheets::button);
    button.add("pending", 175, 35, label("SẮP RA MẮT", ink::blue));
    button.add("baotri", 175, 35, label("BẢO TRÌ", ink::orange));
    button.add("hienthithongbao", 50, 50, [](Canvas& c) { bead(c, 20, ink::red); });
    button.add("chamthan", 56, 56, [](Canvas& c) {
        bead(c, 23, ink::red);
        caption(c, words("!", 38), ink::white);
    });
    button.add("new", 44, 44, [](Canvas& c) {
        c.outlined(star(21, 17, 12), shaded(ink::red), ink::gold, 1.2);
        caption(c, words("MỚI", 15).turned(-12), ink::white);
    });
    button.add("tag_online", 40, 40, [](Canvas& c) { bead(c, 12, rgb(0x38d44c)); });
    button.add("tag_offline", 40, 40, [](Canvas& c) { bead(c, 12, ink::slate); });
    button.add("iconnam", 36, 42, glyph(U'\uf222', shaded(rgb(0x58b8ff))));
    button.add("iconnu", 36, 42, glyph(U'\uf221', shaded(rgb(0xff80b4))));
    button.add("lock", 34, 34, glyph(U'\uf023'));
    button.add("muiten", 30, 30, glyph(U'\uf04b'));
    button.add("owner", 58, 56, [](Canvas& c) { crown(c, {0, 1, 0.5, 14}); });
    for (int strength = 1; strength <= 4; ++strength)
        button.add("cotsong" + std::to_string(strength), 44, 36, signal(strength));

    catalogue.sheet(sheets::frame).add("clear", 30, 30, [](Canvas& c) {
        c.fill(symbol(U'\uf057', 26), ink::ivory.alpha(0.7));
    });

    Sheet& extra = catalogue.sheet(sheets::extra);
    extra.add("icon_send", 36, 36, glyph(U'\uf1d8'));
    extra.add("tick_ok", 54, 62, glyph(U'\uf00c', shaded(rgb(0x6fe04a))));
    extra.add("muiten_baodanh", 22, 20,
              [](Canvas& c) { c.outlined(path("M-9 -8 L9 -8 L0 8 Z"), goldLeaf(), ink::umber, 1.2); });
    extra.add("pack_1", 60, 60, emoticonTab("😄", ink::clear));
    extra.add("pack_2", 60, 60, emoticonTab("😆", rgb(0x8890b0, 0.7)));
}

}  // namespace vemora::art
