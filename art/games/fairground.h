#pragma once

#include "art/motifs.h"

/// The lights, badges and banners that the machines and mini-games share.
namespace vemora::art {

using Motif = std::function<void(Canvas&)>;

/// A picture of the emoji font as a motif, about 100 units high, with a shadow.
Motif creature(std::string_view emoji);
void show(Canvas& c, const Motif& motif, Placement placement);

void bulb(Canvas& c, Point centre, double radius, Ink light = ink::gold);
/// Evenly spaced bulbs along the edge of a rounded rectangle.
void marquee(Canvas& c, double width, double height, double corner, double spacing, double radius);
/// A faint diamond lattice inside a shape.
void brocade(Canvas& c, const Shape& shape, double pitch, Ink thread);

void coinHeap(Canvas& c, Point base, double width, double height, double coinRadius);
/// Gold that stays light all the way down, for words that must outshine what is behind them.
Paint brightGold();
/// Heavy lettering with a second, golden outline.
void headline(Canvas& c, const Shape& letters, Ink edge, const Paint& face = brightGold());

/// A round button that fills the picture, with a symbol of the icon font.
Motif roundButton(Ink colour, char32_t code);
/// A button that fills the picture, with a word on it.
Motif wordButton(Ink colour, std::string_view text);

/// What bursts onto the screen after a great win: a word over rays and coins, under an emblem.
void celebration(Canvas& c, std::string_view text, Ink colour, const Motif& emblem, const Motif& companion);

}  // namespace vemora::art
