#pragma once

#include "art/games/fairground.h"

/// The prizes and lucky things of the games of chance. Each is drawn about 100 units high, round the origin.
namespace vemora::art {

/// The jackpot: a jar that overflows with coins.
void jar(Canvas& c, Ink glaze);
Motif jewel(Ink colour);
void goldIngot(Canvas& c);
void luckyEnvelope(Canvas& c);
void silkLantern(Canvas& c);
void apricotFlower(Canvas& c);
void pearlShell(Canvas& c);
void bell(Canvas& c);
void luckySeven(Canvas& c);
void gourd(Canvas& c);

}  // namespace vemora::art
