#include "screens/table/room_events.h"

#include <algorithm>

#include "base/amounts.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "kit/kavo_popup.h"
#include "net/session.h"
#include "screens/shared/claims.h"
#include "screens/table/leaving.h"
#include "screens/table/plugin.h"

namespace vemora::table {
namespace {

using Users = std::vector<net::RoomUserRecord>;

std::optional<net::RoomUserRecord> recordOf(const Users& users, std::optional<UserId> id) {
    const auto found = std::ranges::find_if(users, [&](const auto& user) { return user.id == id; });
    return found == users.end() ? std::nullopt : std::optional(*found);
}

ReconnectRecord matchStateOf(const Table& ingame, const net::RoomInfo& info) {
    return {{.users = info.users,
             .room = ingame.tableDetails,
             .currTurnUser = recordOf(info.users, info.currTurnUser),
             .elapsedSeconds = elapsedSeconds(ingame.app.clock, info.turnStartTime),
             .compareChi = info.compareChi,
             .isNewTurn = info.isNewTurn,
             .keyTurn = info.keyTurn,
             .history = info.history},
            info.cards,
            info.lastTurnUser > 0 ? recordOf(info.users, info.lastTurnUser) : std::nullopt};
}

void showRunningMatch(Table& ingame, const SubInfoRecord& match) {
    ingame.plugin().initSubInfo(match);
    if (ingame.is(GameKey::LIENG)) {
        for (Seat* seat : ingame.seats.occupied()) seat->betGroup().show(match.room.bet);
    }
    if (ingame.is(GameKey::MAUBINH) && match.elapsedSeconds > 0) ingame.plugin().setupRRT(match.elapsedSeconds);
}

/// The room's state is the server's word on the balance too, which a match that ended during the break has changed,
/// whether or not the next one has begun.
void takeOwnBalance(Table& ingame) {
    Player& player = ingame.app.player;
    if (const Seat* own = ingame.seats.of(player.userId)) player.takeBalance(ingame.chipType, own->chipValue());
}

/// Takes down what the table showed of a match whose end it will never hear.
void closeShownMatch(Table& ingame) {
    for (Seat* seat : ingame.seats.listUser) {
        seat->stopRRT();
        seat->destroyEffectGroup();
    }
    ingame.plugin().onMatchMissed();
}

/// Does what the announcement of the end would have done, as far as the room's state tells.
void closeMissedMatch(Table& ingame) {
    closeShownMatch(ingame);
    if (ingame.autoQuit) quitGame(ingame);
}

/// The player is in no match: no hand of the last one unless the game shows it until the next deal, and no buttons
/// of play.
void endReconnectWaiting(Table& ingame) {
    if (!ingame.kind.keepsHand) ingame.hand.clearHand();
    ingame.plugin().ingameBtnGroup.isVisible = false;
    ingame.isReconnect = false;
}

void finishReconnect(Table& ingame, const ReconnectRecord& match) {
    if (match.room.started && ingame.seats.mine().user.isPlayer) {
        if (!ingame.kind.keepsHand) ingame.hand.clearHand();
        ingame.plugin().initReconnect(match);
        ingame.isReconnect = false;
    } else {
        endReconnectWaiting(ingame);
    }
}

/// Without the room's state the table cannot tell whether the match it showed goes on, nor bring the player back
/// into it: it shows the room as waiting, and the next deal or announcement brings it in step. The player stays
/// seated, and a booked leave waits for a match end that is heard.
void giveUpRoomState(Table& ingame) {
    if (ingame.currentGameStage == GameState::Playing) closeShownMatch(ingame);
    ingame.currentGameStage = GameState::Waiting;
    endReconnectWaiting(ingame);
    ingame.updateStartGameButton();
}

/// A damaged answer says nothing of the room, not even that the player is out of it: the table stays as it is. After a
/// reconnect it must learn the room's state all the same, so it asks again, a few times and a while apart so that one
/// passing fault does not use them all, and then gives up.
void onUnreadRoomState(Table& ingame) {
    if (!ingame.isReconnect) return;
    if (++ingame.unreadRoomStates > Table::unreadRoomStatesAllowed) return giveUpRoomState(ingame);
    ingame.scope() += ingame.app.engine.timers().after(Table::roomStateRetryWait, [&ingame] {
        if (ingame.isReconnect) ingame.getCurrentRoomInfo();
    });
}

void onGetRoomInfoDone(Table& ingame, const std::optional<net::RoomInfo>& answer) {
    if (!answer) return onUnreadRoomState(ingame);
    ingame.unreadRoomStates = 0;
    const net::RoomInfo& info = *answer;
    if (info.users.empty()) {
        ingame.engine().input().setKeyboardFocus(nullptr);
        return ingame.request().leaveRoom(ingame.tableDetails.id);
    }
    if (info.room) ingame.tableDetails = *info.room;
    ingame.felt.showGameTitle();
    ingame.seats.updateUser(info.users);
    if (ingame.is(GameKey::BACAY_GA)) ingame.plugin().initChicken();
    // At a dice table play never stops, and nobody only watches.
    if (ingame.kind.isDice()) ingame.tableDetails.started = ingame.seats.mine().user.isPlayer = true;

    const ReconnectRecord match = matchStateOf(ingame, info);
    const bool hasEnded = ingame.currentGameStage == GameState::Playing && !match.room.started;
    ingame.currentGameStage = match.room.started ? GameState::Playing : GameState::Waiting;
    if (match.room.started) showRunningMatch(ingame, match);
    if (ingame.isReconnect) takeOwnBalance(ingame);
    if (ingame.isReconnect && hasEnded) closeMissedMatch(ingame);
    if (ingame.isReconnect) finishReconnect(ingame, match);
    ingame.updateStartGameButton();
}

void onReconnectDone(Table& ingame, ResultCode result) {
    if (result == ResultCode::INVALID_SESSION) return;
    ingame.destroyLoadingFade();
    ingame.isReconnect = true;
    ingame.unreadRoomStates = 0;
    ingame.getCurrentRoomInfo();
}

void onArrived(Table& ingame, const Users& users) {
    ingame.seats.updateUser(users);
    ingame.sound.play("knock");
}

void onLeft(Table& ingame, UserId userId) {
    if (Seat* seat = ingame.seats.of(userId)) ingame.seats.vacate(*seat);
    ingame.sound.play("close");
}

void onKickedUserDone(Table& ingame, UserId userId) {
    Seat* seat = ingame.seats.of(userId);
    if (!seat) return;
    ingame.seats.vacate(*seat);
    if (!seat->isMine()) return;
    ingame.engine().input().setKeyboardFocus(nullptr);
    ingame.startButtons.removeReminder();
    ingame.localGroup.add<kavo_popup>(ingame.app, {.text = ingame.app.dictionary.getString("ingame.kick_by_owner"),
                                                   .popupType = kavo_popup::Card::small,
                                                   .callback = [&ingame] { returnToLobby(ingame); }});
}

void onReadyChanged(Table& ingame, bool isReady, UserId userId) {
    if (isReady) ingame.sound.play("ready");
    Seat* seat = ingame.seats.of(userId);
    if (!seat) return;
    seat->currentState = isReady ? Seat::State::Ready : Seat::State::Unready;
    seat->setReady(isReady);
    if (ingame.is(GameKey::BACAY_GA)) seat->betGroup().show(isReady ? seat->minBet : 0);
    if (const auto& hand = ingame.startButtons.handSprite; hand && isReady && seat->isMine()) hand->isVisible = false;
}

void onPassedOwnerDone(Table& ingame, UserId userId) {
    for (Seat* seat : ingame.seats.listUser) {
        const bool isOwner = seat->userID == userId;
        seat->setOwner(isOwner);
        seat->setReady(isOwner);
        if (ingame.is(GameKey::BACAY) || ingame.is(GameKey::BACAY_GA)) seat->betGroup().isVisible = !isOwner;
        if (isOwner && ingame.is(GameKey::BACAY)) seat->initChat("cướp chương");
    }
    ingame.updateStartGameButton();
    ingame.destroyLoadingFade();
}

void onChangeOwnerDone(Table& ingame, ResultCode result) {
    if (result == ResultCode::ROOM_STARTED) ingame.notify("ingame.room_started_change_owner_error");
    if (result == ResultCode::NOT_ROOM_OWNER) ingame.notify("ingame.not_room_owner_change_owner_error");
    if (result == ResultCode::NOT_IN_THE_ROOM) ingame.notify("ingame.not_in_room_change_owner_error");
    ingame.destroyLoadingFade();
}

void onRoomInfoChangeDone(Table& ingame, const net::RoomRecord& room) {
    ingame.tableDetails = room;
    for (Seat* seat : ingame.seats.listUser) {
        seat->setRules(room);
        if (!seat->user.owner) seat->setReady(false);
        if (seat->userID && ingame.is(GameKey::BACAY)) seat->betGroup().show(0);
    }
    const Dictionary& texts = ingame.app.dictionary;
    ingame.initNotification(texts.getString("ingame.bet_change") + groupThousands(room.bet) +
                            (room.quickplay ? " chip. " + texts.getString("ingame.quick_play_notify") : " chip!"));
    ingame.felt.showRoomTitle();
    ingame.updateStartGameButton();
}

void onChipChangeDone(Table& ingame, const std::vector<net::ChipChangeRecord>& changes) {
    auto seated = ingame.seats.seated(changes);
    std::ranges::stable_sort(seated, {}, [](const auto& entry) { return entry.first->pos; });
    std::optional<Vec2> winner;
    for (const auto& [seat, change] : seated) {
        if (change->chipChange > 0) winner = seat->centre;
    }
    for (const auto& [seat, change] : seated) {
        seat->updateChip(change->chipChange);
        seat->setupChipChangeUI(change->chipChange);
        if (change->chipChange < 0) ingame.effects.initChipChangeUI(change->chipChange, *seat, winner);
        if (seat->isMine()) takeOwnChange(ingame, *change);
    }
    ingame.sound.play("winchip");
}

}  // namespace

void takeOwnChange(Table& ingame, const net::ChipChangeRecord& change) {
    Player& player = ingame.app.player;
    if (change.id != player.userId) return;
    player.takeBalances(change.gold, change.koin);
    const bool isGold = ingame.chipType == ChipType::gold;
    if (!(isGold ? change.gold : change.koin)) {
        Reward{.koin = isGold ? 0 : change.chipChange, .gold = isGold ? change.chipChange : 0}.creditTo(player);
    }
    ingame.updateOwnSeat();
}

void listenToRoom(Table& ingame) {
    const auto on = [&ingame](const auto& listener, auto handler, auto... leading) {
        ingame.listen(listener, std::bind_front(handler, std::ref(ingame), leading...));
    };
    on(net::onGetRoomInfoDone, onGetRoomInfoDone);
    on(net::onReconnectDone, onReconnectDone);
    on(net::onChangeOwnerDone, onChangeOwnerDone);
    on(net::onJoinedRoomDone, onArrived);
    on(net::onUserSubscribeRoomDone, onArrived);
    on(net::onLeftRoomDone, onLeft);
    on(net::onUserUnsubscribeRoomDone, onLeft);
    on(net::onKickedUserDone, onKickedUserDone);
    on(net::onSetReadyDone, onReadyChanged, true);
    on(net::onSetUnreadyDone, onReadyChanged, false);
    on(net::onPassedOwnerDone, onPassedOwnerDone);
    on(net::onRoomInfoChangeDone, onRoomInfoChangeDone);
    on(net::onChipChangeDone, onChipChangeDone);
}

}  // namespace vemora::table
