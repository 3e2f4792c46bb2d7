/*
 * Declares the add functions that fill a shared catalogue, and the names by which they ask it for
 * their sheets. Several families draw into the same sheet, so they must reach it through the same
 * constant.
 */
#pragma once

#include "art/motifs.h"
#include "art/press/catalogue.h"

/// The furniture of the whole card room: what every screen but the dice, slot and mini-games draws.
namespace vemora::art {

namespace sheets {
// These strings are what Catalogue::sheet is asked for, and inline constexpr lets many source
// files include them without clashing definitions.
inline constexpr const char* cards = "img_v3/cards/original/cards_sheet";
inline constexpr const char* cardsFull = "img_v3/cards/original/cards_full_sheet";
inline constexpr const char* cardsFullHigh = "img_v3/cards/original/cards_full_high_sheet";
inline constexpr const char* button = "img_v3/button_sheet";
inline constexpr const char* frame = "img_v3/frame_sheet";
inline constexpr const char* layout = "img_v3/layout_sheet";
inline constexpr const char* extra = "img_v3/extra_sheet";
}  // namespace sheets

// Declaring a function here is not enough: addHouse calls what stands in its own list.
void addAvatars(Catalogue& catalogue);
void addBackdrops(Catalogue& catalogue);
void addBadges(Catalogue& catalogue);
void addBanners(Catalogue& catalogue);
void addBars(Catalogue& catalogue);
void addButtons(Catalogue& catalogue);
void addCards(Catalogue& catalogue);
void addChicken(Catalogue& catalogue);
void addGameTiles(Catalogue& catalogue);
void addLobbyIcons(Catalogue& catalogue);
void addMarks(Catalogue& catalogue);
void addMoney(Catalogue& catalogue);
void addPanels(Catalogue& catalogue);
void addShop(Catalogue& catalogue);
void addPrizes(Catalogue& catalogue);
void addTable(Catalogue& catalogue);
void addTintedPlates(Catalogue& catalogue);
void addWidgetSkins(Catalogue& catalogue);

}  // namespace vemora::art
