/*
 * Runs the add function of each family of pictures, one after another, on the single catalogue it
 * is given.
 */
#include "art/house/house.h"

#include "art/families.h"

namespace vemora::art {

void addHouse(Catalogue& catalogue) {
    for (const auto addFamily :
         {addAvatars, addBackdrops, addBadges, addBanners, addBars, addButtons, addCards, addChicken, addGameTiles,
          addLobbyIcons, addMarks, addMoney, addPanels, addShop, addPrizes, addTable, addTintedPlates, addWidgetSkins})
        addFamily(catalogue);
}

}  // namespace vemora::art
