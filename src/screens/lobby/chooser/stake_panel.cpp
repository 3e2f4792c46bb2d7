/*
 * Builds one of two panels, as the layout of the zone's lobby name decides. Dice zones get two
 * room buttons with a fixed stake; other zones get a gold and a koin tab, each with a scrolling
 * grid of stakes. Both tabs and grids exist from the start, and select() merely switches which are
 * visible. Whichever button is tapped, the stake and its currency leave through the one join
 * callback.
 */
#include "screens/lobby/chooser/stake_panel.h"

#include <algorithm>

#include "app/app.h"
#include "base/amounts.h"
#include "engine/image.h"
#include "engine/text.h"
#include "engine/widgets/scroll_view.h"
#include "kit/decoded_beside.h"
#include "kit/kavo_button.h"
#include "screens/lobby/zone_tile.h"
#include "screens/shared/lobby_names.h"
#include "screens/table_params.h"

namespace vemora::lobby {
namespace {

constexpr Box panel = Box::around({}, StakePanel::panelSize);
// Both dice rooms join with this stake; only the currency differs.
constexpr Money diceStake = 1000;

// The captions are in the theme's dark colours, so the tabs are light.
constexpr Color selectedTabColor = Color::rgb(255, 232, 160);
constexpr Color unselectedTabColor = Color::rgb(236, 128, 156);

/// Three rows of stakes show; any more scroll.
constexpr Box gridWindow{panel.left, -100, panel.right, panel.bottom - 8};
// Like gridWindow, measured from the panel's centre. Columns fall at -320, -110, 100 and 310, so
// the last cell ends at 310 + 85 = 395, inside the panel's edge at 430.
constexpr Vec2 firstStake{-320, -50};
constexpr Vec2 stakePitch{210, 105};
constexpr Size stakeSize{170, 70};
constexpr int stakesInRow = 4;

}  // namespace

StakePanel::StakePanel(App& app, const TableChooserParams& zone, Vec2 at, JoinRoom onJoin)
    : Group(app.engine, at), app_(app), onJoin_(std::move(onJoin)) {
    const LobbyName& name = lobbyNamed(zone.lobbyName);
    add<Image>({.picture = app.assets.frame("frame", "layout_chonban"), .size = panelSize});
    add<Text>({.text = std::string(name.title),
               .font = fontStyleBold,
               .size = normalFontSize,
               .at = {panel.left + 30, panel.top},
               .anchor = anchors::bottomLeft,
               .color = app.theme.mainTextColor});
    // Dice zones end here with no tabs, so select() has nothing to switch for them.
    if (name.layout == LobbyName::Layout::diceRooms) {
        addDiceRooms();
        return;
    }

    addTab(ChipType::gold, "Bàn Ruvo", -170);
    addTab(ChipType::koin, "Bàn Xu", 170);
    // Either list may be absent. The tabs still work then, but without grids beneath them.
    if (zone.listBet && zone.listBetAvailable) {
        addGrid(ChipType::gold, zone.listBet->gold, zone.listBetAvailable->gold);
        addGrid(ChipType::koin, zone.listBet->koin, zone.listBetAvailable->koin);
    }
    // Must come last: until it runs, both faces of each tab and both grids are visible on top of
    // one another.
    select(zone.chipType.value_or(ChipType::gold));
}

// Decoded in the frame that opens the chooser, the two pictures held it up by 8 ms.
void StakePanel::addDiceRooms() {
    const auto addRoom = [this](const char* image, double centre, ChipType currency) {
        // The button starts with an empty picture but its full size, and gets its icon when the
        // decoding is done.
        auto& room = addImageButton(*this, app_, Picture(), {270, 270}, {centre, 0},
                                    [this, currency] { onJoin_(diceStake, currency); });
        whenDecoded(room, app_, app_.assets.imgPath() + image, [&room](const Picture& icon) { room.setPicture(icon); });
    };
    addRoom("/update/icon_room_gold.png", -185, ChipType::gold);
    addRoom("/update/icon_room_koin.png", 185, ChipType::koin);
}

// Lays two buttons on the same spot, one for each state, and leaves it to select() to show the
// right one.
void StakePanel::addTab(ChipType currency, const char* caption, double centre) {
    const auto addFace = [&](const char* frame, Color plateColor, Color textColor) -> Node& {
        auto& face = add<kavo_button>(app_, {.defaultSrc = app_.assets.frame("button", frame),
                                             .size = {300, 92},
                                             .text = caption,
                                             .fontSize = normalFontSize,
                                             .at = {centre, panel.top + 56},
                                             .foregroundColor = plateColor,
                                             .onRelease = [this, currency] { select(currency); }});
        face.setLabelColor(textColor);
        return face;
    };
    // Assigns a whole new Tab, which resets the grid, so this has to run before addGrid() for the
    // same currency.
    tabs_[currency] = {.selected = addFace("btn_long_on", selectedTabColor, app_.theme.warningColor),
                       .unselected = addFace("btn_long_off", unselectedTabColor, app_.theme.accentHighlightColor)};
}

void StakePanel::addGrid(ChipType currency, const std::vector<Money>& stakes, const std::vector<Money>& available) {
    const Vec2 corner{gridWindow.left, gridWindow.top};
    auto& grid = add<ScrollView>({.size = gridWindow.size(), .topLeft = corner});
    const int count = static_cast<int>(std::min(stakes.size(), maxTiles));
    for (int index = 0; index < count; ++index) {
        const int row = index / stakesInRow, column = index % stakesInRow;
        // A stake missing from the available list is still drawn, but closed. With stakes 1000 and
        // 5000 and only 1000 available, the second cell gets a cover and no tap.
        const bool isOpen = std::ranges::count(available, stakes[index]) > 0;
        // Subtracting the corner turns the panel's coordinates into the grid's: the first cell
        // lands at (110, 50). Index 5 is row 1, column 1, hence (320, 155).
        addStake(grid.content(), firstStake - corner + Vec2{column * stakePitch.x, row * stakePitch.y}, stakes[index],
                 currency, isOpen);
    }
    tabs_[currency].grid = grid;
}

void StakePanel::addStake(Group& grid, Vec2 at, Money bet, ChipType currency, bool isOpen) {
    auto& cell = grid.add<Group>(at);
    cell.add<Image>({.picture = app_.assets.frame("frame", "thanh_tien"), .size = stakeSize});
    cell.add<Text>({.text = convert_number(bet, 10'000),
                    .font = fontStyleBold,
                    .size = 35,
                    .at = {0, -10},
                    .fitWidth = stakeSize.width - 30});
    if (isOpen) {
        kavo_button_group(cell, [this, bet, currency] { onJoin_(bet, currency); });
    } else {
        // Added last, so that it covers the stake and its caption. No handler is attached to a
        // closed cell.
        cell.add<Image>({.picture = app_.assets.frame("frame", "thanh_tien_2"), .size = stakeSize});
    }
}

void StakePanel::select(ChipType currency) {
    for (const auto& [tabsCurrency, tab] : tabs_) {
        const bool isSelected = tabsCurrency == currency;
        tab.selected->isVisible = isSelected;
        tab.unselected->isVisible = !isSelected;
        // Empty when the zone came without its lists of stakes.
        if (tab.grid) tab.grid->isVisible = isSelected;
    }
}

}  // namespace vemora::lobby
