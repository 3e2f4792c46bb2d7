/*
 * Paints tiles, packages and check-in pictures, and adds them to sheets or as loose images. The
 * riches painter is the shared core: packages, check-in cells and the gold pictures use it at
 * their own scale and give it a step from 1 to 5. Variants such as selected and normal are
 * separate pictures of equal size, so one can replace the other without a shift.
 */
#include "art/house/house.h"

// Things bought and things given: provider tiles, store packages and the daily check-in.
namespace vemora::art {
namespace {

constexpr int tileWidth = 220, tileHeight = 110;

Painting providerTile(const char* name, Ink colour, bool selected) {
    return [=](Canvas& c) {
        const Shape card = c.area(8, 14);
        if (selected) c.glow(card, ink::gold, 7);
        // An unselected tile mixes its colour with burgundy and takes a thin rim of 1.2, so
        // selection shows by colour, rim and glow together.
        plate(c, card, selected ? colour : colour.mixed(ink::burgundy, 0.6),
              {.rim = selected ? 4 : 1.2, .gloss = 0.16, .shadow = 0});
        // The top-left corner is left free for a promotion's tag.
        const Ink print = selected ? ink::white : ink::silver;
        c.fill(symbol(U'\uf012', 24).at(76, -24), print.alpha(0.7));
        caption(c, words(name, 34, Font::Heavy, 150).at(12, 18), print);
    };
}

/// Riches that grow with the step, 1 to 5; about 110 wide.
void riches(Canvas& c, int step) {
    // This step returns early because it brings its own halo and sparkle; otherwise the shared
    // ones below would be drawn as well.
    if (step == 5) {
        // The lobby's gift-code button: its caption lies over the middle and the lower quarter of the frame overhangs
        // a tile, so the box stands high and the coins beside its lid.
        halo(c, {0, -14}, 40, ink::gold.alpha(0.6));
        giftBox(c, {0, -12, 0.76});
        coin(c, {-43, -25}, 12);
        ruby(c, {43, -25, 0.3, 14});
        sparkle(c, {34, -40}, 10);
        return;
    }
    halo(c, {}, 52, ink::gold.alpha(0.6));
    if (step == 1) {
        coinStack(c, {-12, 22, 0.5}, 4);
        coin(c, {20, 16}, 20);
    } else if (step == 2) {
        coinStack(c, {0, 14, 0.46}, 8);
        coinStack(c, {-28, 30, 0.46}, 5);
        ingot(c, {20, 24, 0.6});
    } else if (step == 3) {
        moneyBag(c, {0, 0, 0.88});
    } else {
        // Step 4 lands here, as would any number but 1, 2, 3 and 5.
        chest(c, {0, 0, 0.92});
    }
    sparkle(c, {34, -28}, 11);
}

Painting package(int step) {
    return [=](Canvas& c) {
        plate(c, c.area(7, 20), ink::felt, {.rim = 4, .gloss = 0.1});
        rays(c, 86, 14, ink::paleGold.alpha(0.6));
        // At 1.4 the riches come out about 154 wide in a picture of 200.
        c.placed({.scale = 1.4}, [&] { riches(c, step); });
    };
}

/// The day is written 48 above the middle and its amount 50 below.
Painting checkInDay(Ink colour, int step) {
    return [=](Canvas& c) {
        const Shape cell = c.area(3, 14);
        plate(c, cell, colour, {.rim = 0, .gloss = 0, .shadow = 0});
        // The dark bands run from -72 to -32 and from 34 to 72, behind the day and the amount. The
        // gold rim follows them so that they don't darken it.
        c.clipped(cell, [&] { c.fill(box(142, 40).at(0, -52) + box(142, 38).at(0, 53), ink::black.alpha(0.35)); });
        goldRim(c, cell, 2.5);
        c.placed({0, 1, 0.68}, [&] { riches(c, step); });
    };
}

void stamp(Canvas& c) {
    constexpr Ink mint = rgb(0x6fe06a);
    c.placed({.turn = -16}, [&] {
        c.outlined(circle(50), ink::felt.darker(0.5).alpha(0.7), mint, 4);
        c.stroke(circle(43), mint, 1.2);
        c.fill(symbol(U'\uf00c', 36).at(0, -14), mint);
        c.fill(words("ĐÃ BÁO", 20).at(0, 17), ink::white);
    });
}

}  // namespace

void addShop(Catalogue& catalogue) {
    // This reference stays in use while the loop below asks for the frame sheet, so
    // Catalogue::sheet must not move a sheet it has already returned.
    Sheet& button = catalogue.sheet(sheets::button);
    // The first member is a std::string so that + can append _select or _normal to it.
    const std::tuple<std::string, const char*, Ink> providers[]{{"viettel", "Viettel", ink::felt.lighter(0.1)},
                                                                {"mobi", "Mobiphone", ink::violet},
                                                                {"vina", "Vinaphone", ink::orange},
                                                                {"vcoin", "Vcoin", ink::blue},
                                                                {"zing", "Zing", ink::pink}};
    for (const auto& [base, name, colour] : providers) {
        button.add(base + "_select", tileWidth, tileHeight, providerTile(name, colour, true));
        button.add(base + "_normal", tileWidth, tileHeight, providerTile(name, colour, false));
    }
    catalogue.imageAt("img/card_select_vcard.png", tileWidth, tileHeight, providerTile("Vcard", ink::green, true));
    catalogue.imageAt("img/card_normal_vcard.png", tileWidth, tileHeight, providerTile("Vcard", ink::green, false));
    button.add("khuyenmai", 106, 108,
               [](Canvas& c) { plate(c, star(44, 37, 14).at(5, -3), ink::red, {.rim = 2, .gloss = 0.15}); });

    for (int step = 1; step <= 5; ++step) {
        const std::string number = std::to_string(step);
        catalogue.sheet(sheets::frame).add("iap_" + number, 200, 220, package(step));
        button.add("gold_" + number, 123, 104, [=](Canvas& c) { riches(c, step); });
        button.add("gold_" + number + "_2", 123, 104, [=](Canvas& c) {
            // Only the riches are tinted; the tick is drawn afterwards and keeps its full green.
            c.tinted(ink::burgundy.alpha(0.6), [&] { riches(c, step); });
            lettering(c, symbol(U'\uf00c', 48).at(0, 8), shaded(rgb(0x6fe04a)));
        });
    }
    button.add("ngaybao", 142, 144, checkInDay(ink::wine, 1));
    button.add("ngaybao_1", 142, 144, checkInDay(rgb(0xd86410), 3));
    button.add("dabao", 158, 154, stamp);
    catalogue.sheet(sheets::extra).add("songay_baodanh", 120, 120, [](Canvas& c) {
        c.outlined(star(57, 50, 18), goldLeaf(), ink::umber, 1.5);
        // The disc of radius 46 covers the star's middle and leaves gold showing round it.
        plate(c, circle(46), ink::red.darker(0.1), {.gloss = 0.15, .shadow = 0});
    });
}

}  // namespace vemora::art
