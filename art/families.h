#pragma once

#include "art/press/catalogue.h"

namespace vemora::art {

/// Fills the catalogue with everything that the game shows and plays. Each family has a file of its own.
void addEveryFamily(Catalogue& catalogue);

// Cards, lobby, table and the general furniture.
void addHouse(Catalogue& catalogue);

// Emoticons, dice, slot and mini-games.
void addEmoticons(Catalogue& catalogue);
void addDice(Catalogue& catalogue);
void addDiceTables(Catalogue& catalogue);
void addMinigamePanels(Catalogue& catalogue);
void addLuckyWheel(Catalogue& catalogue);
void addSlotMachines(Catalogue& catalogue);
void addSlotScreen(Catalogue& catalogue);
void addSlotLines(Catalogue& catalogue);
void addRewardTables(Catalogue& catalogue);

}  // namespace vemora::art
