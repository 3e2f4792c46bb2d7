/*
 * Paints the award frames and registers them under names built from a metal, a place, or a row and
 * a grade. Each painter takes its settings by value and returns a Painting that draws round the
 * middle of its canvas, so the frames share no state beyond their colours. A single loop over
 * three metals yields the lit stars, the medals and the top chips together, and the order of that
 * list decides which place each metal stands for.
 */
#include "art/house/house.h"

#include <array>

namespace vemora::art {
namespace {

constexpr Ink bronze = rgb(0xd07c3c);

Paint metal(Ink colour) {
    return down({colour.lighter(0.75), colour.lighter(0.2), colour.darker(0.25), colour});
}

/// A level star, lit from the left for the share given.
Painting levelStar(Ink colour, double share) {
    return [=](Canvas& c) {
        const Shape shape = star(12, 5.6).at(0, 1);
        c.outlined(shape, ink::night.alpha(0.7), ink::deepGold.alpha(0.8), 1);
        // The clip's left edge stays at -13 whatever the share. At 0.5 it is 13 wide round -6.5
        // and so runs from -13 to 0; at 0 it has no width and just the dark star beneath shows.
        c.clipped(box(26 * share, 24).at(13 * share - 13, 0),
                  [&] { c.outlined(shape, metal(colour), colour.darker(0.5), 1); });
    };
}

Painting title(const char* text, Ink colour, int stars) {
    return [=](Canvas& c) {
        // Keeps the row centred for any number of stars: two stand at -9.5 and 9.5, three at -19,
        // 0 and 19.
        for (int i = 0; i < stars; ++i) lettering(c, star(8, 3.8).at((i - (stars - 1) / 2.0) * 19, -10));
        c.placed({0, 14}, [&] {
            ribbon(c, 164, 30, colour);
            lettering(c, words(text, 20, Font::Heavy, 116).at(0, 1));
        });
    };
}

Painting medal(int place, Ink colour) {
    return [=](Canvas& c) {
        // The ribbon tails come first, so that the disc covers their upper ends.
        c.outlined(path("M4 8 L20 4 L28 36 L18 31 L11 39 Z").mirrored(), shaded(ink::red), ink::gold, 1);
        c.placed({0, -8}, [&] {
            c.outlined(star(30, 26.5, 16), metal(colour), colour.darker(0.6), 1.2);
            c.outlined(circle(21), down({colour.darker(0.3), colour.lighter(0.3)}), colour.lighter(0.7), 1.5);
            lettering(c, words(std::to_string(place), 30), ink::white, colour.darker(0.65), 1.8);
        });
    };
}

/// The row picks the symbol; the grade picks the metal and adds a stud for each step.
Painting achievement(int row, int grade) {
    constexpr std::array symbols{U'\uf091', U'\uf06d', U'\uf219'};
    constexpr std::array metals{rgb(0x8c8894), bronze, ink::silver, ink::gold, rgb(0x48d8d0), rgb(0xff5470)};
    return [=](Canvas& c) {
        // Grades run from 1 to 6 and rows from 1 to 3; at() throws for anything else, here and for
        // the symbol below.
        const Ink colour = metals.at(grade - 1);
        // Grades 4, 5 and 6 get a burst of 12, 16 and 20 points. It has to precede the shield,
        // which hides its middle.
        if (grade > 3) c.outlined(star(35.5, 27, 4 * grade - 4), metal(colour), colour.darker(0.6), 1);
        const Shape shield = path("M0 -31 Q12 -23 26 -23 C28 8 18 23 0 32 C-18 23 -28 8 -26 -23 Q-12 -23 0 -31 Z");
        c.fill(shield, shaded(colour.darker(0.55)));
        rim(c, shield, metal(colour), 4);
        c.fill(symbol(symbols.at(row - 1), 26).at(0, -5), metal(colour));
        // Six studs reach from -12 to 12; a single one sits at 0.
        for (int i = 0; i < grade; ++i) c.fill(circle(1.9).at((i - (grade - 1) / 2.0) * 4.8, 14), ink::white);
    };
}

}  // namespace

void addBadges(Catalogue& catalogue) {
    Sheet& extra = catalogue.sheet(sheets::extra);
    const std::pair<std::string, Ink> metals[]{{"vang", ink::gold}, {"bac", ink::silver}, {"dong", bronze}};
    int place = 0;
    for (const auto& [name, colour] : metals) {
        extra.add("star_" + name + "_1", 26, 24, levelStar(colour, 1));
        extra.add("star_" + name + "_2", 26, 24, levelStar(colour, 0.5));
        const std::string number = std::to_string(++place);
        extra.add("stt_" + number, 72, 82, medal(place, colour));
        // Both values are copied into the painting, because number lives for just one turn of the
        // loop.
        catalogue.sheet(sheets::frame).add("chip_top" + number, 64, 64, [number, tone = colour](Canvas& c) {
            chip(c, 28, tone.darker(0.15), number);
        });
    }
    // With a share of 0 the metal is clipped away entirely, so one frame does for all three
    // metals.
    extra.add("star_vang_3", 26, 24, levelStar(ink::gold, 0));
    extra.add("icon_caothu", 170, 74, title("CAO THỦ", ink::blue, 1));
    extra.add("icon_vuabai", 170, 74, title("VUA BÀI", ink::violet, 2));
    extra.add("icon_thanbai", 170, 74, title("THẦN BÀI", ink::red, 3));
    for (int row = 1; row <= 3; ++row)
        for (int grade = 1; grade <= 6; ++grade)
            extra.add(std::to_string(row) + '_' + std::to_string(grade), 74, 74, achievement(row, grade));
}

}  // namespace vemora::art
