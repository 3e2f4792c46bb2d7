#pragma once

#include "art/press/catalogue.h"

namespace vemora::art {

/// Fills the catalogue with everything that the game shows and plays. Each family has a file of its own.
void addEveryFamily(Catalogue& catalogue);

// Cards, lobby, table and the general furniture.
void addWidgetSkins(Catalogue& catalogue);

// Emoticons, dice, slot, mini-games and sounds.

}  // namespace vemora::art
