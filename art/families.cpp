#include "art/families.h"

namespace vemora::art {

void addEveryFamily(Catalogue& catalogue) {
    // Cards, lobby, table and the general furniture.
    addHouse(catalogue);

    // Emoticons, dice, slot and mini-games.
    addEmoticons(catalogue);
    addDice(catalogue);
    addDiceTables(catalogue);
    addMinigamePanels(catalogue);
    addLuckyWheel(catalogue);
    addSlotMachines(catalogue);
    addSlotScreen(catalogue);
    addSlotLines(catalogue);
    addRewardTables(catalogue);
}

}  // namespace vemora::art
