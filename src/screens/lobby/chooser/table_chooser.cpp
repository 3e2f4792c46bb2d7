/*
 * Shows the stakes or slot machines of one zone and carries the player on to a table. The
 * constructor settles the zone, create() builds the frame and registers the listeners, and
 * entered() reveals the content. A choice in either kind of panel reaches join(), which only sends
 * the request; the scene changes when the server's answer arrives. Slot zones differ throughout:
 * they have no side panels, and their machines are built from a separate answer.
 */
#include "screens/lobby/chooser/table_chooser.h"

#include "app/remember_info.h"
#include "engine/scenes.h"
#include "kit/kavo_popup.h"
#include "net/ranking.h"
#include "net/room.h"
#include "net/velt_client.h"
#include "screens/lobby/chooser/slot_rooms.h"
#include "screens/lobby/chooser/stake_panel.h"
#include "screens/lobby/chooser/top_ten.h"
#include "screens/lobby/frame/top_bar.h"
#include "screens/shared/lobby_names.h"
#include "screens/shared/playable_games.h"

namespace vemora::lobby {
namespace {

using net::ResultCode;

/// The zone of the last visit, which serves a return that names none.
struct LastZone {
    // Written by create() once the zone has proved usable, and read by the constructor when the
    // params carry no zone id.
    TableChooserParams saveLobbyValue;
};

}  // namespace

TableChooser::TableChooser(App& app, TableChooserParams params)
    : LobbyScreen(app, {.hasFirstRunGate = true}),
      zone_(params.zoneId ? std::move(params) : app.state<LastZone>().saveLobbyValue) {}

void TableChooser::create() {
    const auto game = net::gameKeyOf(zone_.lobbyName);
    // Reached when neither the params nor the saved zone has an id, or when the lobby name maps to
    // no game. Leaving before the rest keeps an unusable zone out of the saved state.
    if (!zone_.zoneId || !game) return app_.scenes.gotoScene(routes::main_game);
    app_.state<LastZone>().saveLobbyValue = zone_;
    app_.client.setCurrentGame(*game);

    buildFrame();
    if (!isSlot()) addPanels();
    // Hidden until entered() shows it, so the panels don't stand in place before their slide
    // begins.
    content().isVisible = false;
    listenForPanels();
    listenForMoves();
}

bool TableChooser::isSlot() const {
    return lobbyNamed(zone_.lobbyName).layout == LobbyName::Layout::slotRooms;
}

void TableChooser::addPanels() {
    topTen_ = content().add<TopTen>(app_, Vec2{CX - 591, screen().MINY + TopBar::barHeight / 2 + 120});
    const Box topTen = Box::at(topTen_->position(), TopTen::panelSize);
    // Sets the stake panel 10 to the right of the top ten with their bottom edges level: the
    // centre is 10 + 430 beyond the one's right edge and 211 above its bottom.
    const Vec2 centre{topTen.right + 10 + StakePanel::panelSize.width / 2,
                      topTen.bottom - StakePanel::panelSize.height / 2};
    content().add<StakePanel>(app_, zone_, centre, std::bind_front(&TableChooser::join, this));
}

void TableChooser::listenForPanels() {
    net::VeltClient& client = app_.client;
    scope() += client.addRequestListener(net::onGetTopLevelByGameDone, [this](ResultCode result, const auto& answer) {
        loading_.hide();
        // A slot zone has no top ten, so its answer only ends the loading.
        if (result == ResultCode::SUCCESS && topTen_) topTen_->showPlayers(answer.topUsers);
    });
    scope() += client.addRequestListener(net::onGetRoomsDone, [this](ResultCode result, const auto& rooms) {
        loading_.hide();
        if (result != ResultCode::SUCCESS || !isSlot()) return;
        // A repeated answer replaces the former row instead of laying a second one over it.
        vemora::remove(slotRooms_);
        slotRooms_ = content().add<SlotRooms>(app_, rooms, std::bind_front(&TableChooser::join, this));
    });
    scope() += client.addNotificationListener(net::onActionsInLobbyDone, [this](const net::JackpotNotice& notice) {
        // Notices that come before the list of rooms find no row and are dropped.
        if (slotRooms_) slotRooms_->showJackpot(notice);
    });
}

void TableChooser::listenForMoves() {
    scope() += app_.client.addRequestListener(
        net::onJoinRoomDone, [this](ResultCode result, const auto& users, const auto& room, const auto& freeSpin) {
            loading_.hide();
            if (result != ResultCode::SUCCESS) return refused(result);
            if (!room) return;
            sitDown({.zoneId = *zone_.zoneId,
                     .roomInfo = users,
                     .title = zone_.title,
                     .lobbyName = zone_.lobbyName,
                     .tableDetails = *room,
                     .freeSpin = freeSpin.value_or(0)});
        });
    // The scene changes only on the server's consent. A result other than these two leaves the
    // player here, with the loading hidden.
    scope() += app_.client.addRequestListener(net::onLeaveLobbyDone, [this](ResultCode result) {
        loading_.hide();
        if (result == ResultCode::SUCCESS) leaveFor(routes::main_game);
        if (result == ResultCode::BAD_REQUEST) reportBadRequest(routes::list_game);
    });
}

void TableChooser::entered() {
    content().isVisible = true;
    // Slot machines are requested only now, and appear without the slide that the other panels
    // make.
    if (isSlot()) return app_.client.getRooms(*zone_.zoneId);
    content().tweenFrom({.y = screen().H, .time = 1000, .easing = Easing::outExpo});
}

void TableChooser::userInfoReceived() {
    loading_.show();
    app_.client.getTopLevelByGame(*zone_.zoneId);
}

void TableChooser::back() {
    loading_.show();
    app_.client.leaveLobby(*zone_.zoneId);
}

void TableChooser::openAnnouncements() {
    // The announcements' area may be left out of a build, and then the button does nothing.
    if (hasScreen(app_, routes::annoucement.name)) app_.scenes.gotoScene(routes::annoucement);
}

void TableChooser::join(Money bet, ChipType type) {
    app_.client.joinRoom(bet, type);
    loading_.show();
}

void TableChooser::sitDown(TableSceneParams table) {
    // Counts the first sittings and then stops: 0 becomes 1, 1 becomes 2, and from 2 on nothing is
    // changed or saved.
    if (app_.rememberInfo.timeLogin <= 1) {
        ++app_.rememberInfo.timeLogin;
        app_.saveRememberInfo();
    }
    leaveFor((isSlot() ? routes::ingame2 : routes::ingame)(std::move(table)));
}

// Results other than these three pass without a message.
void TableChooser::refused(ResultCode result) {
    if (result == ResultCode::INVALID_CHIP) showMessage(app_, "CHIP không đủ để tham gia bàn chơi này!!!");
    if (result == ResultCode::INVALID_PASSWORD) showMessage(app_, "Mật khẩu bàn chơi không đúng");
    if (result == ResultCode::BAD_REQUEST) reportBadRequest(routes::list_game);
}

}  // namespace vemora::lobby
