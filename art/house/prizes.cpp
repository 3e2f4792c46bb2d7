/*
 * Paints the prize pictures: a subject is set between a glow with rays behind it and sparkles in
 * front, then stored by name under the server's reward folder. The subjects know nothing of the
 * final size, which addPrize alone sets.
 */
#include "art/house/house.h"

namespace vemora::art {
namespace {

// The pictures of the local server's prizes. The build packs them into the archive that clients download.

/// Drawn 230 wide, and written at twice that.
void addPrize(Catalogue& catalogue, const std::string& name, Painting subject) {
    const auto painting = [=](Canvas& c) {
        // Scale 2 makes 460 out of 230 units, so a subject must keep within 115 of the middle to
        // show whole. The halo of 112 and the rays of 114 just do.
        c.placed({.scale = 2}, [&] {
            halo(c, {}, 112, ink::gold.alpha(0.5));
            rays(c, 114, 16, ink::paleGold.alpha(0.55));
            subject(c);
            sparkle(c, {82, -74}, 16);
            sparkle(c, {-88, 70}, 10);
        });
    };
    catalogue.imageAt("server/Reward/" + name + ".png", 460, 460, painting).plainOnly = true;
}

Painting giftCard(const std::string& value, Ink colour) {
    return [=](Canvas& c) {
        const Shape card = box(192, 122, 12);
        // The darker card leans the other way, 9 against -8, so its corners show from behind the
        // front one.
        c.placed({2, -6, 0.94, 9}, [&] { plate(c, card, colour.darker(0.45), {.rim = 2}); });
        c.placed({0, 6, 1, -8}, [&] {
            plate(c, card, colour, {.rim = 3, .gloss = 0.16});
            // The drum reaches x 136, past the card's edge at 96, and the clip cuts it there.
            // Working inside the turned placement keeps print and card at one angle.
            c.clipped(card, [&] { c.placed({58, 20}, [&] { drumFace(c, 78, ink::paleGold.alpha(0.3)); }); });
            caption(c, words("VEMORA", 17).at(-46, -40), ink::paleGold);
            blossom(c, {70, -37, 0.7, 12});
            lettering(c, words(value, 54).at(0, 6));
            caption(c, words("THẺ QUÀ TẶNG", 12, Font::Bold).at(0, 46));
        });
    };
}

void lanterns(Canvas& c) {
    lantern(c, {-64, 6, 0.6, 5}, 80);
    lantern(c, {64, 6, 0.6, -5}, 80);
    // The middle lantern is the largest and is painted last, so it stands in front.
    lantern(c, {0, -18, 1.1}, 30);
}

void hamper(Canvas& c) {
    redEnvelope(c, {-58, 10, 0.9, -20});
    giftBox(c, {6, 0, 1.5});
    ingot(c, {62, 66, 0.7});
    blossom(c, {-62, 68, 0.9});
}

void championsCup(Canvas& c) {
    cardFan(c, {0, -14, 0.62}, {{1, 1}, {1, 2}, {1, 3}, {1, 4}}, 26);
    trophy(c, {0, 22, 1.5});
}

void treasure(Canvas& c) {
    chest(c, {0, -6, 1.6});
    coinStack(c, {-72, 76, 0.5}, 5);
    ruby(c, {70, 66, 0.55, 14});
}

}  // namespace

void addPrizes(Catalogue& catalogue) {
    addPrize(catalogue, "card_20", giftCard("20K", ink::felt.lighter(0.1)));
    addPrize(catalogue, "card_50", giftCard("50K", ink::blue));
    addPrize(catalogue, "card_100", giftCard("100K", ink::violet));
    addPrize(catalogue, "card_500", giftCard("500K", ink::red));
    addPrize(catalogue, "lantern", lanterns);
    addPrize(catalogue, "hamper", hamper);
    addPrize(catalogue, "trophy", championsCup);
    addPrize(catalogue, "chest", treasure);
}

}  // namespace vemora::art
