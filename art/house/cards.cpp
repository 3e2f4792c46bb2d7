#include "art/house/house.h"

namespace vemora::art {
namespace {

Painting highlight(Ink colour) {
    return [=](Canvas& c) {
        c.innerGlow(c.area(1, 10), colour, 12);
        c.stroke(c.area(3, 8), colour, 5);
    };
}

constexpr int largeWidth = 244, largeHeight = 328;

/// Ba cây is usually dealt from ace to nine, and the sheet of large faces holds those. All 53 large faces would not fit
/// one texture, so the ranks 10 to K have a sheet of their own, which the client looks them up in by name.
void addLargeFace(Sheet& sheet, Sheet& high, const std::string& name, Card card) {
    Sheet& holder = card.rank < 10 ? sheet : high;
    // Of the large cards, the back alone is trimmed.
    holder.add(name, largeWidth, largeHeight, [=](Canvas& c) { largeCard(c, card); }).whole = true;
}

}  // namespace

void addCards(Catalogue& catalogue) {
    Sheet& hand = catalogue.sheet(sheets::cards);
    Sheet& large = catalogue.sheet(sheets::cardsFull);
    Sheet& high = catalogue.sheet(sheets::cardsFullHigh);
    for (int rank = 1; rank <= 13; ++rank)
        for (int suit = 1; suit <= 4; ++suit) {
            const std::string name = "card_" + std::to_string(rank) + '_' + std::to_string(suit);
            hand.add(name, 125, 175, [=](Canvas& c) { playingCard(c, {}, {rank, suit}); });
            addLargeFace(large, high, name, {rank, suit});
        }
    hand.add("card_0_4", 125, 175, [](Canvas& c) { playingCard(c, {}, {}); });
    hand.add("card_0_3", 125, 175, highlight(rgb(0x2ee060)));
    hand.add("card_0_0", 125, 175, highlight(rgb(0xff2a2a)));
    large.add("card_back", 244, 328, [](Canvas& c) { largeCard(c, {}); }).trimmed = true;
}

}  // namespace vemora::art
