#include "art/house/house.h"

namespace vemora::art {
namespace {

Painting highlight(Ink colour) {
    return [=](Canvas& c) {
        c.innerGlow(c.area(1, 10), colour, 12);
        c.stroke(c.area(3, 8), colour, 5);
    };
}

/// Ba cây is usually dealt from ace to nine. The rarer ranks are painted smaller, so that the sheet fits a texture.
void addLargeFace(Sheet& sheet, const std::string& name, Card card) {
    const bool isUsual = card.rank < 10;
    const int width = isUsual ? 244 : 175, height = isUsual ? 328 : 235;
    const auto face = [=](Canvas& c) { c.placed({.scale = width / 244.0}, [&] { largeCard(c, card); }); };
    sheet.add(name, width, height, face).appended = !isUsual;
}

}  // namespace

void addCards(Catalogue& catalogue) {
    Sheet& hand = catalogue.sheet(sheets::cards);
    Sheet& large = catalogue.sheet(sheets::cardsFull);
    for (int rank = 1; rank <= 13; ++rank)
        for (int suit = 1; suit <= 4; ++suit) {
            const std::string name = "card_" + std::to_string(rank) + '_' + std::to_string(suit);
            hand.add(name, 125, 175, [=](Canvas& c) { playingCard(c, {}, {rank, suit}); });
            addLargeFace(large, name, {rank, suit});
        }
    hand.add("card_0_4", 125, 175, [](Canvas& c) { playingCard(c, {}, {}); });
    hand.add("card_0_3", 125, 175, highlight(rgb(0x2ee060)));
    hand.add("card_0_0", 125, 175, highlight(rgb(0xff2a2a)));
    large.add("card_back", 244, 328, [](Canvas& c) { largeCard(c, {}); }).trimmed = true;
}

}  // namespace vemora::art
