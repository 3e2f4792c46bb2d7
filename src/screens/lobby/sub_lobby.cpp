/*
 * Shows the zones of one game whose names contain the chosen family. create registers the
 * listeners, and entered then asks the server for the game's zones; either of two answers, one
 * through the cached zones and one with its own list, ends in showFamily, which sorts, filters and
 * draws them. A tap joins a zone through entry_, while back asks to unsubscribe and leaves for the
 * main game screen on the answer.
 */
#include "screens/lobby/sub_lobby.h"

#include "app/remember_info.h"
#include "app/services/mini_games.h"
#include "engine/widgets/scroll_view.h"
#include "net/reader.h"
#include "net/statistics.h"
#include "net/velt_client.h"
#include "screens/lobby/services/headline_ticker.h"
#include "screens/lobby/zone_tile.h"
#include "screens/shared/lobby_names.h"

namespace vemora::lobby {
namespace {

using net::ResultCode;

constexpr double tileSize = 256;

/// Serves a return that names no family.
struct LastFamily {
    std::string lobby;
};

/// Gives the zones of one game the player's own level and wins there, so that the favourite comes first.
void writeSortKeys(Zones& zones, int gameId, const std::vector<net::UserStatRow>& statistics) {
    for (net::ZoneRecord& zone : zones) {
        if (zone.gameId != gameId) continue;
        // A zone without a row in the statistics keeps the values it came with, or gets 0.
        zone.level = zone.level.value_or(0);
        zone.win = zone.win.value_or(0);
        for (const net::UserStatRow& row : statistics) {
            if (row.zoneId != zone.id) continue;
            zone.level = row.level;
            zone.win = row.win;
        }
    }
}

}  // namespace

SubLobby::SubLobby(App& app, const SubLobbyParams& params) : LobbyScreen(app, {.exit = Exit::fadeContent}) {
    std::string& last = app.state<LastFamily>().lobby;
    // Assigns from right to left: a family in params is remembered for later and used now, and
    // without one the remembered family is used again.
    family_ = last = params.lobby.value_or(last);
}

void SubLobby::create() {
    buildFrame();
    app_.state<ServerNotices>().startListening();
    scope() += app_.client.addRequestListener(net::onSubGameDone, [this](ResultCode result) {
        loading_.hide();
        if (result == ResultCode::SUCCESS) showFamily(cachedZones(app_));
    });
    scope() += app_.client.addRequestListener(net::onListLobbiesDone, [this](ResultCode result, const auto& zones) {
        if (result != ResultCode::SUCCESS || !zones) return;
        loading_.hide();
        showFamily(*zones);
    });
    // The result is ignored, so a refusal does not keep the player here.
    scope() +=
        app_.client.addRequestListener(net::onUnsubGameDone, [this](ResultCode) { leaveFor(routes::main_game); });
    loading_.show();
    app_.client.getPromotionConfigure();
}

void SubLobby::entered() {
    app_.client.getSubGame(app_.gameID);
    app_.state<MiniGames>().prepareTaiXiu();
}

void SubLobby::back() {
    loading_.show();
    app_.client.getUnsubGame(app_.gameID);
    click();
}

void SubLobby::overlayEnded() {
    LobbyScreen::overlayEnded();
    app_.state<HeadlineTicker>().request(*this);
}

void SubLobby::showFamily(Zones zones) {
    writeSortKeys(zones, app_.gameID, net::fromValue<std::vector<net::UserStatRow>>(app_.rememberInfo.lobbiesOrder));
    rewriteZones(app_, zones);

    // Runs before the cut to maxTiles, so that zones of other games or families take up none of
    // the places.
    std::erase_if(zones, [this](const net::ZoneRecord& zone) {
        return zone.gameId != app_.gameID || !lobbyNamed(zone.name).isListed ||
               zone.name.find(family_) == std::string::npos;
    });
    sortZones(zones);
    // The minimum keeps resize from adding empty zones to a short list.
    zones.resize(std::min(zones.size(), maxTiles));

    Group& tiles = area_.content();
    // Both listeners can end up here, so the tiles of an earlier answer go first.
    tiles.clear();
    for (const net::ZoneRecord& zone : zones) {
        // Counts the tiles added so far: the first lies 256 left of the centre, the next 256 right
        // of it.
        const Vec2 slot{tiles.numChildren() == 0 ? -tileSize : tileSize, 0};
        // The zone is copied into the callback, because the list ends with this method.
        addZoneTile(tiles, app_, zone, tileSize, area_.clip->centre() + slot, [this, zone] { tapped(zone); });
    }
    area_.scrollToStart(200);
}

void SubLobby::tapped(const net::ZoneRecord& zone) {
    click();
    if (!admits(app_, zone)) return;
    loading_.show();
    entry_.join(zone.id, zone.name);
}

}  // namespace vemora::lobby
