/*
 * Takes the player from the table back to the table chooser. A touch on the back button leads to
 * quitGame(), which sends the leave request after a short delay; a good answer subscribes to the
 * lobby, and that answer slides the table out and changes the scene. When the room refuses because
 * a match is running, `autoQuit` is set instead, and a second touch clears it. listenToLeaving()
 * must have run, since every step after the request hangs on an answer.
 */
#include "screens/table/leaving.h"

#include "engine/scenes.h"
#include "kit/kavo_popup.h"
#include "screens/table/table.h"

namespace vemora::table {
namespace {

constexpr double quitDelay = 100;
constexpr double autoQuitDelay = 2000;

void setAutoQuit(Table& ingame, bool isSet) {
    ingame.initNotification(isSet ? "Đăng ký rời phòng thành công!!!" : "Huỷ đăng ký rời phòng!!!");
    ingame.autoQuit = isSet;
    ingame.hud.showAutoQuit(isSet);
}

void initOutScreenEffect(Table& ingame, std::function<void()> callback) {
    ingame.startButtons.removeReminder();
    // The callback waits for the buttons' slide alone; the fade of the main group runs beside it.
    ingame.hud.slideOut(std::move(callback));
    ingame.mainGroup.cancelTweens();
    ingame.mainGroup.tweenTo({.alpha = 0});
}

void onLeaveRoomDone(Table& ingame, ResultCode result) {
    ingame.destroyLoadingFade();
    // BAD_REQUEST says that the player is out already.
    if (result == ResultCode::SUCCESS || result == ResultCode::BAD_REQUEST) returnToLobby(ingame);
    // With `autoQuit` already set, another refusal changes nothing and shows no second notice.
    if (result != ResultCode::ROOM_STARTED || ingame.autoQuit) return;
    setAutoQuit(ingame, true);
    // The match may have ended while the answer was on its way, and then no end is left to wait for.
    if (ingame.currentGameStage != GameState::Playing) quitGame(ingame);
}

void onSubscribeLobbyDone(Table& ingame, ResultCode result, const std::optional<net::StakeLists>& listBet,
                          const std::optional<net::StakeLists>& listBetAvailable) {
    App& app = ingame.app;
    if (result == ResultCode::SUCCESS) {
        // Built in full before the table goes, and captured by value together with the app, so the
        // scene change reads nothing from the table.
        const Visit chooser = routes::table_chooser_cashout({.title = ingame.entry.title,
                                                             .zoneId = ingame.entry.zoneId,
                                                             .lobbyName = ingame.entry.lobbyName,
                                                             .listBet = listBet,
                                                             .listBetAvailable = listBetAvailable,
                                                             .chipType = ingame.chipType});
        initOutScreenEffect(ingame, [&app, chooser] { app.scenes.gotoScene(chooser); });
    } else if (result == ResultCode::BAD_REQUEST) {
        ingame.localGroup.add<kavo_popup>(app,
                                          {.text = "Có lỗi xảy ra vui lòng quay trở về màn hình chính",
                                           .popupType = kavo_popup::Card::small,
                                           .callback = [&app] { app.scenes.gotoScene(routes::list_game, fade(200)); }});
    }
}

}  // namespace

void backTouch(Table& ingame) {
    ingame.sound.play("click");
    // Taking back a leave only clears the flag and sends nothing.
    ingame.autoQuit ? setAutoQuit(ingame, false) : quitGame(ingame);
}

void quitGame(Table& ingame) {
    ingame.initLoadingFade();
    // The delay is chosen now, 2000 with `autoQuit` and 100 without, but room and seat are read
    // when it ends. The request therefore fits whether the user is a player or a watcher at that
    // moment.
    ingame.after(ingame.autoQuit ? autoQuitDelay : quitDelay, [&ingame] {
        const net::RoomId roomId = ingame.tableDetails.id;
        net::VeltClient& client = ingame.app.client;
        ingame.seats.mine().user.isPlayer ? client.leaveRoom(roomId) : client.unsubscribeRoom(roomId);
    });
}

void returnToLobby(Table& ingame) {
    ingame.request().subscribeLobby(ingame.entry.zoneId);
}

void listenToLeaving(Table& ingame) {
    ingame.listen(net::onSubscribeLobbyDone, std::bind_front(onSubscribeLobbyDone, std::ref(ingame)));
    ingame.listen(net::onLeaveRoomDone, std::bind_front(onLeaveRoomDone, std::ref(ingame)));
    ingame.listen(net::onUnsubscribeRoomDone, [&ingame](ResultCode result) {
        ingame.destroyLoadingFade();
        if (result == ResultCode::SUCCESS) returnToLobby(ingame);
    });
}

}  // namespace vemora::table
