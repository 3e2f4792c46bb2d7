#pragma once

#include "art/brush/vocabulary.h"

/// Things that appear in many pictures. Each is drawn round its placement, at the size that its comment gives.
namespace vemora::art {

// Cards

struct Card {
    /// 1 is the ace, 11 to 13 the court; rank 0 lies face down.
    int rank = 0;
    int suit = 0;
};
/// A card of the hand, 125 by 175, with an index that reads when cards half overlap.
void playingCard(Canvas& c, Placement placement, Card card);
/// A card with the traditional pips and two-headed court, 244 by 328, whose index reads at a quarter of that size.
void largeCard(Canvas& c, Card card);
/// Cards spread like a hand, `step` degrees apart.
void cardFan(Canvas& c, Placement placement, const std::vector<Card>& cards, double step = 16);

// People

enum class Hair { Short, Spiky, Long, Bob, Buns, Plait };
enum class Headwear { None, Crown, Turban, Mandarin, Conical, Fedora, Flower };
struct Person {
    Hair hair = Hair::Short;
    Headwear headwear = Headwear::None;
    Ink robe = ink::red;
    Ink hairColour = rgb(0x2a1a1c);
    bool beard = false;
    bool glasses = false;
};
/// Head and shoulders, 100 wide, from -55 (the tallest hat) to 80; the origin is between the eyes.
void portrait(Canvas& c, Placement placement, const Person& person);

// Treasure, each about 100 wide

/// The premium currency.
void ruby(Canvas& c, Placement placement, Ink colour = rgb(0xe8143c));
void ingot(Canvas& c, Placement placement);
void crown(Canvas& c, Placement placement);
void moneyBag(Canvas& c, Placement placement);
void giftBox(Canvas& c, Placement placement);
void chest(Canvas& c, Placement placement);
void trophy(Canvas& c, Placement placement);
void redEnvelope(Canvas& c, Placement placement);
void die(Canvas& c, Placement placement, int pips);
/// Stacks stand on their placement and grow upwards.
void coinStack(Canvas& c, Placement placement, int count);
void chipStack(Canvas& c, Placement placement, int count, Ink colour);

// Ornaments

/// A silk lantern, 100 wide, whose cord rises by `cord`.
void lantern(Canvas& c, Placement placement, double cord);
/// An apricot blossom, 40 wide.
void blossom(Canvas& c, Placement placement, Ink colour = rgb(0xffd22e));
/// A flowering bough that grows to the right, about 400 long.
void bough(Canvas& c, Placement placement, std::uint32_t seed);
/// The face of a bronze drum, in fine lines.
void drumFace(Canvas& c, double radius, Ink colour);
/// A curled cloud, 160 wide.
void cloud(Canvas& c, Placement placement, Ink colour);
/// Overlapping waves over an area round the origin.
void waves(Canvas& c, double width, double height, double pitch, Ink colour);
/// A key pattern in each corner of a rectangle round the origin.
void cornerKeys(Canvas& c, double width, double height, double size, Ink colour);
/// The house emblem, 170 wide.
void emblem(Canvas& c, Placement placement);

}  // namespace vemora::art
