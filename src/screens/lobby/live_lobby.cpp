#include "screens/lobby/live_lobby.h"

#include "app/remember_info.h"
#include "engine/scenes.h"
#include "engine/widgets/scroll_view.h"
#include "net/velt_client.h"
#include "screens/lobby/services/global_chat_room.h"
#include "screens/lobby/zone_tile.h"
#include "screens/shared/lobby_names.h"

namespace vemora::lobby {
namespace {

using net::ResultCode;

constexpr double tileSize = 256 * 0.8;
constexpr double columnWidth = 220;
/// From the last tile's centre; with a gap on top, it lets that tile scroll clear of the launcher.
constexpr double roomAfterLastTile = 157;

/// The game that this lobby subscribed to last. It outlives the scene and the login.
struct SubscribedGame {
    std::optional<int> gameId;
};

double gapIn(double width) {
    return (width - 4 * columnWidth) / 10;
}

/// One or two tiles stand in the middle; more fill two rows, column by column.
Vec2 placeInGrid(std::size_t index, std::size_t count, Size area) {
    const double upperRow = area.height / 2 - 130, lowerRow = area.height / 2 + 100;
    if (count == 1) return {area.width / 2, lowerRow};
    if (count == 2) return {area.width / 2 + (index == 0 ? -tileSize : tileSize), lowerRow};
    const double gap = gapIn(area.width);
    const std::size_t column = index / 2;
    return {gap + columnWidth / 2 + static_cast<double>(column) * (columnWidth + gap),
            index % 2 == 0 ? upperRow : lowerRow};
}

bool isInGrid(const net::ZoneRecord& zone) {
    const LobbyName& name = lobbyNamed(zone.name);
    return zone.level && name.isListed && !name.isSolo();
}

}  // namespace

// The gift code stands under the top bar's right end, and the tiles fill the band below: the launcher rests beside
// the menu.
LiveLobby::LiveLobby(App& app)
    : HubScreen(app, {.exit = Exit::fadeContentAndMenu, .hasFirstRunGate = true, .launcherRestsByTheMenu = true}) {}

void LiveLobby::create() {
    HubScreen::create();
    scope() += app_.client.addRequestListener(net::onUnsubGameDone, [this](ResultCode result) {
        loading_.hide();
        if (result == ResultCode::SUCCESS && currentLobby_) subscribe();
    });
    scope() += app_.client.addRequestListener(net::onSubGameDone, [this](ResultCode result) {
        loading_.hide();
        if (result == ResultCode::SUCCESS && currentLobby_) subscribed();
    });
}

void LiveLobby::entered() {
    HubScreen::entered();
    if (app_.scenes.previousName() == routes::login.name && !app_.underReview) welcome();
}

void LiveLobby::welcome() {
    app_.rememberInfo.isDisplayAgain ? openOverlay(routes::lobby_annoucement) : requestHeadlines();
    app_.state<GlobalChatRoom>().initChatPopup();
}

void LiveLobby::zonesListed(Zones zones) {
    for (net::ZoneRecord& zone : zones) {
        if (const auto priority = lobbyNamed(zone.name).zonePriority) zone.level = priority;
    }
    rewriteZones(app_, zones);

    std::erase_if(zones, std::not_fn(isInGrid));
    sortZones(zones);
    zones.resize(std::min(zones.size(), maxTiles));
    drawGrid(zones);
}

void LiveLobby::drawGrid(const Zones& zones) {
    Group& grid = area_.content();
    grid.clear();
    for (std::size_t index = 0; const net::ZoneRecord& zone : zones) {
        const Vec2 at = placeInGrid(index++, zones.size(), area_.clip->size());
        addZoneTile(grid, app_, zone, tileSize, at, [this, zone] { tapped(zone); });
        area_.setScrollLength(at.x + gapIn(screen().W) + roomAfterLastTile);
    }
    area_.scrollToStart(200);
}

void LiveLobby::tapped(const net::ZoneRecord& zone) {
    click();
    if (!admits(app_, zone)) return;
    currentLobby_ = zone;
    loading_.show();
    const std::optional<int> gameId = app_.state<SubscribedGame>().gameId;
    gameId&& gameId != zone.gameId ? app_.client.getUnsubGame(*gameId) : subscribe();
}

void LiveLobby::subscribe() {
    app_.state<SubscribedGame>().gameId = currentLobby_->gameId;
    app_.client.getSubGame(currentLobby_->gameId);
}

void LiveLobby::subscribed() {
    const net::ZoneRecord& zone = *currentLobby_;
    if (lobbyNamed(zone.name).road != LobbyName::Road::subLobby) return entry_.join(zone.id, zone.name);
    app_.gameID = zone.gameId;
    leaveFor(routes::main_game_bak({.lobby = zone.name}));
}

}  // namespace vemora::lobby
