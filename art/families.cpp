#include "art/families.h"

namespace vemora::art {

void addEveryFamily(Catalogue& catalogue) {
    // Cards, lobby, table and the general furniture.
    addWidgetSkins(catalogue);

    // Emoticons, dice, slot, mini-games and sounds.
}

}  // namespace vemora::art
