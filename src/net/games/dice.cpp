/*
 * Binds the notifications of the dice tables and decodes their bets, clearings and round results.
 * Several constants share a name and a topic with those of the card games but decode another
 * record, which is why they sit in a namespace of their own.
 */
#include "net/games/dice.h"

#include "net/catalogue.h"

namespace vemora::net::dice {

using namespace catalogue;

// UPDATE_PEERS answers every table action, so "type" is needed to tell which one this is.
constinit decltype(onUpdatePeersDone) onUpdatePeersDone =
    on(RequestCode::UPDATE_PEERS, result, field("type"), field("users"));
// Has no sources, so the handler is called without arguments, though a payload that cannot be
// decoded still drops the notification beforehand.
constinit decltype(onStartedMatchDone) onStartedMatchDone = on(GameNotifyCode::START_MATCH);
constinit decltype(onEndedMatchDone) onEndedMatchDone = on(GameNotifyCode::END_MATCH, payload);
constinit decltype(onRoomStateChangedDone) onRoomStateChangedDone =
    on(GameNotifyCode::ROOM_STATE_CHANGED, field("room"));
constinit decltype(onUserSetBetDone) onUserSetBetDone = on(GameNotifyCode::NOTIFY_USER_SET_BET, payload);
constinit decltype(onUserClearBetDone) onUserClearBetDone = on(GameNotifyCode::NOTIFY_USER_CLEAR_BET, payload);

void DiceBetNotice::read(const Reader& in) {
    in("bet", bet);
    in("pot", pot);
    in("user", user);
    in("room", room);
}

// Pots count from 1, so 0 is refused. Only the pot is checked, not the amount of the bet.
bool DiceBetNotice::isValid() const {
    return isWithin(pot, 1, doorCount);
}

void DiceClearNotice::read(const Reader& in) {
    in("user", user);
    in("room", room);
}

void DiceRoundResult::read(const Reader& in) {
    in("user", user);
    in("vi", vi);
    in("lucky", lucky);
    in("luckySlot", luckySlot);
    in("pots", pots);
    in("mainPot", mainPot);
    in("smallPot", smallPot);
}

}  // namespace vemora::net::dice
