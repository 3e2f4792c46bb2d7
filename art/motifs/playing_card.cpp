/*
 * Draws cards at two sizes, and fans of the small ones. Both sizes share the stock, the back, the
 * pips, the rank lettering and the choice of courtier, but lay out their faces separately. Rank 0
 * must be dealt with first, because the lettering and the court look things up by rank and suit
 * and throw when these are out of range. Suits run from 1 to 4, and the last two are red.
 */
#include "art/motifs.h"

#include <algorithm>
#include <array>

namespace vemora::art {
namespace {

constexpr int ace = 1, jack = 11, queen = 12;

Ink suitInk(int suit) {
    return suit >= 3 ? rgb(0xd4142a) : rgb(0x1a1a26);
}

void pip(Canvas& c, int suit, double size, Point centre, bool upsideDown = false) {
    const Ink colour = suitInk(suit);
    c.fill(suitShape(suit, size).turned(upsideDown ? 180 : 0).at(centre),
           slant({colour.lighter(0.2), colour, colour.darker(0.22)}));
}

Shape rankShape(int rank, double size) {
    // The entry for 10 only keeps the places right, so that 11 finds J at index 10; the 10 itself
    // is set below from two digits moved closer together and narrowed. Rank 0 would make `at`
    // throw.
    constexpr std::array names{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    if (rank != 10) return words(names.at(rank - 1), size, Font::Bold);
    return (words("1", size, Font::Bold).at(-size * 0.25, 0) + words("0", size, Font::Bold).at(size * 0.21, 0))
        .scaled(0.84, 1);
}

// The suit picks the robe and the rank picks the figure. Whatever is neither jack nor queen
// becomes the bearded king, whose hair is grey in suits 1 and 2.
Person courtier(Card card) {
    constexpr std::array robes{rgb(0x27479c), rgb(0x13785a), rgb(0xe0701a), rgb(0xcc1830)};
    const Ink robe = robes.at(card.suit - 1);
    if (card.rank == jack) return {Hair::Short, Headwear::Mandarin, robe};
    if (card.rank == queen) return {Hair::Long, Headwear::Turban, robe};
    return {Hair::Short, Headwear::Crown, robe, card.suit >= 3 ? rgb(0x5a3018) : rgb(0x8c8c98), true};
}

void stock(Canvas& c, const Shape& outline) {
    c.outlined(outline, slant({ink::white, rgb(0xfffcf2), rgb(0xf2e8d2)}), rgb(0x6c5840), 1.4);
    // The shaded edge parts cards that lie on one another.
    c.innerGlow(outline, rgb(0x9c7c48, 0.4), 5);
}

void back(Canvas& c, double width, double height) {
    const Shape field = box(width - 12, height - 12, 6);
    c.fill(field, radial({rgb(0xd0203c), rgb(0xa40c34), rgb(0x6c0628)}));
    // The waves run past the size they are given, so they are clipped to the field.
    c.clipped(field, [&] { waves(c, width, height, 15, ink::gold.alpha(0.4)); });
    c.stroke(box(width - 20, height - 20, 3), ink::gold, 1.3);
    const Shape lozenge = suitShape(3, 132).scaled(0.95, 1);
    c.outlined(lozenge, rgb(0x6c0628), goldLeaf(), 2);
    // The medallion is pale because the number of cards left is written on it in dark red.
    c.outlined(circle(43), radial({ink::white, ink::ivory, ink::paleGold}), goldLeaf(), 3);
    c.fill(star(36, 13, 14), rgb(0xf8dc90));
    c.fill(suitShape(3, 10).at(0, -53).around(2), ink::gold);
}

/// Where the pips of the ranks 2 to 10 stand, from -1 to 1 each way.
std::vector<Point> pipPlaces(int rank) {
    if (rank == 2) return {{0, -1}, {0, 1}};
    if (rank == 3) return {{0, -1}, {0, 0}, {0, 1}};
    std::vector<Point> places;
    // Ranks from 4 up start with two columns of 2, 3 or 4 rows, and the odd pips then go on the
    // centre line. For 7, three rows give six places and one more stands at -0.5. For 10, four
    // rows give eight, and the two extra stand at -2/3 and 2/3, midway between the outer rows.
    const int rows = rank <= 5 ? 2 : rank <= 8 ? 3 : 4;
    for (int row = 0; row < rows; ++row)
        for (const double x : {-1, 1}) places.push_back({x, 2.0 * row / (rows - 1) - 1});
    if (rank == 5 || rank == 9) places.push_back({});
    const double between = rank == 10 ? 2.0 / 3 : 0.5;
    if (rank == 7 || rank == 8 || rank == 10) places.push_back({0, -between});
    if (rank == 8 || rank == 10) places.push_back({0, between});
    return places;
}

void twoHeadedCourt(Canvas& c, Card card) {
    const Shape window = box(112, 288, 8);
    c.fill(window, radial({rgb(0xffe9a8), rgb(0xfff6dc)}));
    c.clipped(window, [&] {
        // The same half is painted twice, the second time turned upside down. Each is clipped at
        // the middle because the robe reaches about 7 past it: -76 + 80 * 1.04 is 7.2. The gold
        // line and the medallion then cover the seam.
        for (const double turn : {0, 180})
            c.placed({.turn = turn}, [&] {
                c.clipped(box(112, 144).at(0, -72), [&] { portrait(c, {0, -76, 1.04}, courtier(card)); });
            });
        c.innerGlow(window, rgb(0xb5741a, 0.35), 8);
    });
    goldRim(c, line({{-55, 0}, {55, 0}}), 4);
    c.outlined(circle(17), ink::ivory, goldLeaf(), 3);
    pip(c, card.suit, 21, {});
    c.stroke(window, ink::deepGold, 2);
}

/// The large faces are also shown at a quarter of their size, half covered by the next card, so their index is
/// as big as the corner holds; the pips and the court stay clear of it.
void largeIndex(Canvas& c, Card card) {
    const bool isWide = card.rank == 10;
    const Shape rank = rankShape(card.rank, isWide ? 78 : 86);
    // Only ranks that are too wide are narrowed, and their height stays as it was: a shape 65 wide
    // gets 52 / 65, or 0.8. At -85 a width of 52 ends at -59, just clear of the court window,
    // which begins at -56.
    const double squeeze = std::min(1.0, (isWide ? 58 : 52) / rank.bounds().width);
    c.fill(rank.scaled(squeeze, 1).at(isWide ? -84 : -85, -112), suitInk(card.suit));
    pip(c, card.suit, 38, {-85, -53});
}

}  // namespace

void playingCard(Canvas& c, Placement placement, Card card) {
    c.placed(placement, [&] {
        const Shape outline = box(123, 173, 10);
        stock(c, outline);
        if (card.rank == 0) return back(c, 123, 173);
        if (card.rank >= jack) {
            // The clip is 3.5 inside the outline on each side, so the portrait leaves the border
            // of the card free.
            c.clipped(box(116, 166, 7), [&] {
                halo(c, {16, 18}, 66, ink::gold.alpha(0.55));
                portrait(c, {18, 14, 0.9}, courtier(card));
            });
        } else if (card.rank == ace) {
            c.placed({13, 35}, [&] { drumFace(c, 44, ink::deepGold.alpha(0.55)); });
            c.stroke(suitShape(card.suit, 62).at(13, 35), goldLeaf(), 5);
            pip(c, card.suit, 62, {13, 35});
        } else {
            c.glow(suitShape(card.suit, 76).at(16, 41), ink::black.alpha(0.16), 4);
            pip(c, card.suit, 76, {15, 38});
        }
        c.fill(rankShape(card.rank, 54).at(-36, -57), suitInk(card.suit));
        pip(c, card.suit, 31, {-37, -13});
    });
}

void largeCard(Canvas& c, Card card) {
    stock(c, box(240, 324, 18));
    // The back is drawn at 120 by 162 and doubled to 240 by 324, because its lozenge and medallion
    // have fixed sizes that suit the small card.
    if (card.rank == 0) return c.placed({.scale = 2}, [&] { back(c, 120, 162); });
    if (card.rank >= jack) {
        twoHeadedCourt(c, card);
    } else if (card.rank == ace) {
        drumFace(c, 70, ink::deepGold.alpha(0.55));
        c.stroke(suitShape(card.suit, 104), goldLeaf(), 8);
        pip(c, card.suit, 104, {});
    } else {
        // Pips below the middle stand on their heads, while those exactly on the middle line stay
        // upright.
        for (const Point p : pipPlaces(card.rank))
            pip(c, card.suit, card.rank >= 9 ? 36 : card.rank >= 6 ? 40 : 44, {p.x * 30, p.y * 100}, p.y > 0);
    }
    for (const double turn : {0, 180}) c.placed({.turn = turn}, [&] { largeIndex(c, card); });
}

// The cards turn about a point 130 below the placement, so an unturned card sits on the placement
// itself. Five cards at a step of 16 are turned by -32, -16, 0, 16 and 32. An empty list draws
// nothing.
void cardFan(Canvas& c, Placement placement, const std::vector<Card>& cards, double step) {
    constexpr double pivot = 130;
    c.placed(placement, [&] {
        double turn = -step * double(cards.size() - 1) / 2;
        for (const Card card : cards) {
            const Point p = polar(pivot, turn);
            // Each shadow is painted just before its card, so it falls on the cards already laid
            // down. It is moved 2 to the left, where those cards lie.
            shadow(c, box(123, 173, 10).turned(turn).at(p.x - 2, p.y + pivot), 6);
            playingCard(c, {p.x, p.y + pivot, 1, turn}, card);
            turn += step;
        }
    });
}

}  // namespace vemora::art
