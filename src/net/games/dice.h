#pragma once

#include "net/room_records.h"
#include "net/wire/game_codes.h"

namespace vemora::net::dice {

struct DiceBetNotice {
    Money bet = 0;
    int pot = 0;  ///< The door, 1 to 6.
    MatchResultUser user;
    RoomRecord room;

    void read(const Reader& in);
    bool isValid() const;
};

struct DiceClearNotice {
    MatchResultUser user;
    RoomRecord room;

    void read(const Reader& in);
};

struct DiceRoundResult {
    MatchResultUser user;  ///< The local player.
    DiceThrow vi;
    bool lucky = false;                  ///< BAUCUA.
    std::optional<LuckyDoor> luckySlot;  ///< BAUCUA.
    std::vector<DoorBet> pots;           ///< BAUCUA: the winning doors.
    Money mainPot = 0;                   ///< XOCDIA: the amount of the winning main door.
    Money smallPot = 0;                  ///< XOCDIA: the amount of the winning small door.

    void read(const Reader& in);
};

/// (result, type, the users of a GET_PLAYERS_IN_ROOM answer)
extern const RequestListener<ResultCode, RoomAction, std::vector<RoomUserRecord>> onUpdatePeersDone;

extern const NotificationListener<> onStartedMatchDone;
extern const NotificationListener<DiceRoundResult> onEndedMatchDone;
/// The room's `state` and `timeCountDown`.
extern const NotificationListener<RoomRecord> onRoomStateChangedDone;
extern const NotificationListener<DiceBetNotice> onUserSetBetDone;
extern const NotificationListener<DiceClearNotice> onUserClearBetDone;

}  // namespace vemora::net::dice
