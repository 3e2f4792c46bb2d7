/*
 * Turns the server's messages into what the table shows. In a running round, state changes move
 * the bowl and the notice, bet notices move chips and amounts, and the end notice opens the bowl,
 * pays out and extends the history. After a join or a reconnect, initSubInfo draws the table from
 * a snapshot instead, through the same clearTable, updateState and initResult. isEndAwaited_ and
 * wasEndMissed_ carry over what a booked leave needs to know.
 */
#include <algorithm>
#include <utility>

#include "base/latest.h"
#include "screens/dice/dice_table.h"
#include "screens/table/leaving.h"

namespace vemora::dice {
namespace {

using net::GameResult;
using net::ResultCode;
using net::RoomAction;
using net::RoundState;

// Compares only what was thrown, not the doors that won; initSubInfo uses it to find out whether
// the history has changed.
bool isSameThrow(const net::DiceThrow& one, const net::DiceThrow& other) {
    return one.faces == other.faces && one.face == other.face;
}

}  // namespace

void DiceTable::startListener() {
    ingame.listen(net::dice::onUpdatePeersDone, std::bind_front(&DiceTable::onUpdatePeersDone, this));
    ingame.listen(net::dice::onStartedMatchDone, std::bind_front(&DiceTable::onStartedMatchDone, this));
    ingame.listen(net::dice::onRoomStateChangedDone, std::bind_front(&DiceTable::updateState, this));
    ingame.listen(net::dice::onUserSetBetDone, std::bind_front(&DiceTable::onUserSetBetDone, this));
    ingame.listen(net::dice::onUserClearBetDone, std::bind_front(&DiceTable::onUserClearBetDone, this));
    ingame.listen(net::dice::onEndedMatchDone, std::bind_front(&DiceTable::onEndedMatchDone, this));
}

void DiceTable::onUpdatePeersDone(ResultCode result, RoomAction type, const std::vector<net::RoomUserRecord>& users) {
    ingame.destroyLoadingFade();
    if (type == RoomAction::GET_PLAYERS_IN_ROOM && result == ResultCode::SUCCESS) initListPlayersInRoom(users);
    // From here on it is about refused bets. A result without a branch shows nothing, and neither
    // does MAX_POT in a game that gives no text for it.
    if (type != RoomAction::USER_SET_BET) return;

    // An accepted bet arrives as a notification.
    if (result == GameResult::INVALID_CHIP || result == GameResult::INVALID_BET) {
        ingame.initNotification("Tiền cược không hợp lệ!!!");
    } else if (result == GameResult::ROOM_STARTED) {
        ingame.initNotification(variant_.closedText);
    } else if (result == GameResult::MAX_POT && variant_.tooManyDoorsText) {
        ingame.initNotification(variant_.tooManyDoorsText);
    }
}

void DiceTable::onStartedMatchDone() {
    ingame.currentGameStage = table::GameState::Playing;
    ingame.updateStartGameButton();
    // Stays set until the end is heard or a snapshot shows the round as over.
    isEndAwaited_ = true;
    clearTable(true);
    ingame.destroyLoadingFade();
}

// Has to run before anything is drawn afresh: chips would pile up on the old ones, and a door that
// the next record does not name would keep its old amount. The game's hook comes last and finds
// the table already empty.
void DiceTable::clearTable(bool isNewRound) {
    efxGroup_->clear();
    viGroup_->clear();
    chips_->clearTable();
    pot_.clearValues();
    tableCleared(isNewRound);
}

void DiceTable::updateState(const net::RoomRecord& room) {
    // Comes before the check of the state, so a record without one still sets the countdown.
    bowl_.countdown().restart(room.timeCountDown);
    if (!room.state) return;
    currentState_ = *room.state;

    // Indexed by the state's numeric value, so the order has to follow the enumerators of
    // RoundState. A value above 4 makes at() throw.
    const std::array texts{variant_.dealText, variant_.betText, "Ngừng nhận cược", "Mở bát", "Đợi ván mới"};
    showNotice(texts.at(static_cast<std::size_t>(currentState_)));
    ingameBtnGroup.isVisible = currentState_ == RoundState::BET;
    changeBowlEffect(currentState_);
    if (currentState_ == RoundState::WAIT) betsClosed();
    // Leaves the dish empty under the lowered bowl until initResult lays the new dice.
    if (currentState_ == RoundState::CALCULATE) viGroup_->clear();
}

// States without a branch leave the bowl as it is. A repeated DEAL does not restart a bowl that is
// already shaking.
void DiceTable::changeBowlEffect(RoundState state) {
    if (state == RoundState::DEAL && !bowl_.isShaking()) {
        bowl_.stopShaking();
        bowl_.countdown().isVisible = false;
        bowl_.grow(closeUpScale(), bowlGrowTime);
        bowl_.startShaking(false);
    }
    if (state == RoundState::BET) {
        bowl_.stopShaking();
        bowl_.grow(1, bowlGrowTime);
        bowl_.countdown().isVisible = true;
    }
    if (state == RoundState::CALCULATE) {
        bowl_.grow(1, Tween().time);
        bowl_.lowerOntoDish();
        bowl_.countdown().isVisible = true;
    }
}

// Everybody's bets arrive here, but only the player's own touch the balances and own amounts. The
// texts take the totals from the records and do not add up the single bets, so they cannot drift
// from the server's.
void DiceTable::onUserSetBetDone(const net::dice::DiceBetNotice& notice) {
    betAccepted(notice.room);
    if (notice.user.id == app.player.userId) {
        storeBalances(notice.user);
        pot_.updatePotMyValue(notice.user.properties);
    }
    chips_->flyIn(notice.user.id, notice.pot, notice.bet);
    pot_.updateTotalPotValue(notice.room);
}

void DiceTable::onUserClearBetDone(const net::dice::DiceClearNotice& notice) {
    if (notice.user.id == app.player.userId) {
        storeBalances(notice.user);
        pot_.updatePotMyValue(notice.user.properties);
    }
    chips_->giveBack(notice.user.id);
    pot_.updateTotalPotValue(notice.room);
}

void DiceTable::onEndedMatchDone(const DiceRoundResult& result) {
    initResult(result.vi);
    chips_->payOut(payIns(result));
    if (result.user.id == app.player.userId) {
        storeBalances(result.user);
        ingame.seats.mine().setupChipChangeUI(result.user.chipChange);
    }
    // An invalid throw is still shown and paid but leaves no entry. The list is then cut to the
    // game's length: with 32, the thirty-third throw pushes out the oldest.
    if (result.vi.isValid()) history_.push_back(result.vi);
    keepLatest(history_, variant_.historyLength);
    // Between the bowl and the next round the server lets a player go, and a registered leave goes now.
    ingame.currentGameStage = table::GameState::Waiting;
    // This end was heard, so a later snapshot must not count it as missed.
    isEndAwaited_ = false;
    if (ingame.autoQuit) table::quitGame(ingame);
}

void DiceTable::storeBalances(const net::MatchResultUser& user) {
    app.player.takeBalances(user.gold, user.koin);
    ingame.updateOwnSeat();
}

// Anything may have been missed, so the table is drawn from nothing.
void DiceTable::initSubInfo(const table::SubInfoRecord& match) {
    // Without users nothing is redrawn and the table stays as it was; front() below needs at least
    // one entry.
    if (match.users.empty()) return;
    const net::RoomUserRecord& me = match.users.front();
    if (me.id == app.player.userId) storeBalances({.koin = me.koin, .gold = me.gold});

    std::vector<net::DiceThrow> history = match.history;
    // Cut before the comparison, as history_ was, or a longer list from the server would look like
    // a new round.
    keepLatest(history, variant_.historyLength);
    // Worked out before clearTable, history_ and updateState replace the old values it compares
    // with. Going from WAIT back to BET means another round; going from BET to WAIT with the same
    // throws does not.
    const bool isNewRound = match.room.state < currentState_ || !std::ranges::equal(history, history_, isSameThrow);
    clearTable(isNewRound);
    history_ = std::move(history);
    const bool isOpen = match.room.state >= RoundState::END;
    // An awaited end has gone by if another round is running or this one is already open. Only
    // then is the flag set anew from the snapshot.
    if (isEndAwaited_ && (isNewRound || isOpen)) wasEndMissed_ = true;
    isEndAwaited_ = !isOpen;

    // Some states do not move the bowl in changeBowlEffect, so it needs a known position first.
    bowl_.restOnDish();
    updateState(match.room);
    pot_.updateTotalPotValue(match.room);
    if (match.room.state == RoundState::END && !history_.empty()) initResult(history_.back());
    if (match.room.state == RoundState::BET) restoreChips(match.room, me);
}

// The record gives each door's total but not who else has bet. With 500 on a door and 200 of them
// the player's, 200 are placed as the player's and 300 without an owner.
void DiceTable::restoreChips(const net::RoomRecord& room, const net::RoomUserRecord& me) {
    pot_.updatePotMyValue(me.properties);
    for (const net::DoorBet& slot : room.slots) {
        const Money mine = stakeOn(me.properties, slot.pot);
        chips_->place(app.player.userId, slot.pot, mine);
        chips_->place(std::nullopt, slot.pot, slot.bet - mine);
    }
}

void DiceTable::initReconnect(const table::ReconnectRecord& match) {
    initSubInfo(match);
    ingame.destroyLoadingFade();
    // A leave booked for the end of a round that ended meanwhile goes now, as it would have at the bowl.
    if (std::exchange(wasEndMissed_, false) && ingame.autoQuit) table::quitGame(ingame);
}

}  // namespace vemora::dice
