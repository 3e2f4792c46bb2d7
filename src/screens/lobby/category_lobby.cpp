/*
 * Lays out a row of cards for the known game categories and sends a tap on one to the main game
 * scene, unless that category is under maintenance.
 */
#include "screens/lobby/category_lobby.h"

#include "engine/widgets/scroll_view.h"
#include "screens/lobby/zone_tile.h"

namespace vemora::lobby {
namespace {

constexpr Size cardSize{338.4, 506.4};

// The name also completes the picture's frame name, as in "_game_Casino", so a new category needs
// both an entry here and its artwork.
bool hasCard(const net::GameCategoryRecord& category) {
    return category.name == "Casino" || category.name == "Card" || category.name == "Slot";
}

}  // namespace

CategoryLobby::CategoryLobby(App& app)
    : HubScreen(app, {.menu = BottomBar::Menu::full, .exit = Exit::fadeContentAndMenu, .usesStoreAbroad = true}) {}

void CategoryLobby::entered() {
    HubScreen::entered();
    fetchZones();
}

void CategoryLobby::categoriesListed(const Categories& games) {
    Group& cards = area_.content();
    cards.clear();
    // Three cards leave four equal gaps. On a screen 1920 wide the gap is (1920 - 1015.2) / 4 =
    // 226.2, which centres the cards at 395.4, 960 and 1524.6.
    const double gap = (screen().W - 3 * cardSize.width) / 4;
    Vec2 at{gap + cardSize.width / 2, area_.height() / 2};
    for (const net::GameCategoryRecord& category : games) {
        // A skipped category leaves no hole, since the position advances only after a card is
        // added.
        if (!hasCard(category) || cards.numChildren() == maxTiles) continue;
        const auto onTap = [this, status = category.status] {
            click();
            if (status != net::ZoneStatus::maintenance) leaveFor(routes::main_game);
        };
        auto& card = cards.add<ZoneTile>(app_, {.picture = app_.assets.frame("layout", "_game_" + category.name),
                                                .size = cardSize,
                                                .at = at,
                                                .status = category.status,
                                                .onTap = onTap});
        card.tweenFrom({.yScale = 0.1, .alpha = 0, .easing = Easing::inBack});
        at.x += cardSize.width + gap;
    }
}

}  // namespace vemora::lobby
