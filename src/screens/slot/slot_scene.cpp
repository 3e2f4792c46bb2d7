/*
 * Sets up the slot table's layers and its game, passes balance changes and toasts on to the game,
 * and leads the player out. Leaving takes two answers from the server: quitGame asks to leave the
 * room, success there subscribes to the lobby, and success again plays the exit effect and opens
 * the table chooser. The listeners for both answers are added once the scene has been shown.
 */
#include "screens/slot/slot_scene.h"

#include "engine/scenes.h"
#include "kit/dral_notify.h"
#include "kit/kavo_popup.h"
#include "net/room.h"
#include "net/velt_client.h"
#include "screens/slot/ingame_slot.h"
#include "screens/slot/top_bar.h"

namespace vemora::slot {
namespace {

using enum net::ResultCode;

constexpr double leaveDelay = 100;
constexpr double leaveDelayOnceRefused = 2000;

}  // namespace

// Members are built in the order of their declaration, which matters here: localGroup must exist
// before the three layers and the wait overlay that are placed in it. The chips come from the
// first roomInfo entry, or from the player's gold if there is none.
SlotScene::SlotScene(App& app, TableSceneParams params)
    : Screen(app),
      roomId(params.tableDetails.id),
      bet(params.tableDetails.bet),
      jackpot(params.tableDetails.funds),
      myChip(params.roomInfo.empty() ? app.player.gold : params.roomInfo.front().gold),
      freeSpins(params.freeSpin),
      localGroup(add<Group>()),
      mainGroup(localGroup.add<Group>()),
      hudGroup(localGroup.add<Group>()),
      bottomGroup(localGroup.add<Group>()),
      sound(app),
      zoneId_(params.zoneId),
      lobbyName_(std::move(params.lobbyName)),
      loading_(localGroup, app) {}

void SlotScene::create() {
    freeLanes.launcher = TopBar::launcherLane(screen());
    game_ = mainGroup.add<ingame_SLOT>(app_, *this);
    sound.loadSound();
}

void SlotScene::show(Phase phase) {
    if (phase != Phase::did) return;
    scope() += app_.client.addRequestListener(net::onLeaveRoomDone, [this](auto result) { onLeaveRoomDone(result); });
    scope() += app_.client.addRequestListener(
        net::onSubscribeLobbyDone, [this](auto result, const auto& listBet, const auto& listBetAvailable) {
            // The answer brings only the bets. The zone and the lobby name are those with which
            // this scene was opened.
            onSubscribeLobbyDone(
                result,
                {.zoneId = zoneId_, .lobbyName = lobbyName_, .listBet = listBet, .listBetAvailable = listBetAvailable});
        });
}

void SlotScene::hide(Phase phase) {
    // Acts before the scene goes, while the game can still be there to pay out.
    if (phase != Phase::will) return;
    sound.disposeSoundLater();
    if (game_) game_->payOut();
}

void SlotScene::updateMoney() {
    if (game_) game_->showBalance(app_.player.gold);
}

void SlotScene::initNotification(std::string text) {
    if (game_) game_->makeWayForToast();
    vemora::initNotification(localGroup, app_, std::move(text));
}

void SlotScene::quitGame() {
    initLoadingFade();
    // After a refusal the request waits 2000 instead of 100.
    after(autoQuit_ ? leaveDelayOnceRefused : leaveDelay, [this] { app_.client.leaveRoom(roomId); });
}

void SlotScene::onLeaveRoomDone(net::ResultCode result) {
    // Taken down for every result, so that a refusal leaves the table usable. On success it goes
    // up again for the wait for the lobby.
    destroyLoadingFade();
    // BAD_REQUEST says that the player is not in the room any more.
    if (result == SUCCESS || result == BAD_REQUEST) {
        initLoadingFade();
        app_.client.subscribeLobby(zoneId_);
    } else if (result == ROOM_STARTED) {
        initNotification("Bạn sẽ rời phòng sau khi ván bài kết thúc!!!");
        // Here the flag only lengthens the delay in quitGame. The request goes out again when
        // quitGame is next called.
        autoQuit_ = true;
    }
}

void SlotScene::onSubscribeLobbyDone(net::ResultCode result, TableChooserParams chooser) {
    if (result == SUCCESS) {
        // The chooser data is copied into the callback, because that runs when the HUD's movement
        // ends, long after this method has returned.
        initOutScreenEffect([this, chooser] { app_.scenes.gotoScene(routes::table_chooser_cashout(chooser)); });
    } else if (result == BAD_REQUEST) {
        // Without a lobby there is no table chooser to show, so the popup leads to the list of
        // games instead.
        showPopup(*this, app_,
                  {.text = "Có lỗi xảy ra vui lòng quay trở về màn hình chính",
                   .popupType = kavo_popup::Card::small,
                   .callback = [this] { app_.scenes.gotoScene(routes::list_game, fade(200)); }});
    }
}

void SlotScene::initOutScreenEffect(std::function<void()> onDone) {
    // The HUD moves up by its own height past the top edge. It takes 400 and the fade 500, so
    // onDone runs before the fade is complete.
    hudGroup.tweenTo({.y = screen().MINY - hudGroup.height(),
                      .time = 400,
                      .easing = Easing::inExpo,
                      .onComplete = std::move(onDone)});
    mainGroup.tweenTo({.alpha = 0, .time = 500});
}

}  // namespace vemora::slot
