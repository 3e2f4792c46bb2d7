#pragma once

#include "base/card_value.h"
#include "net/games/spin_history.h"
#include "net/wire/game_codes.h"

namespace vemora::net {

/// What the answers of mini poker and the lucky wheel share.
struct MiniGameReply {
    MiniGameAction type{};
    Money jackpot = 0;                          ///< SUBSCRIBE_ROOM.
    std::vector<SpinHistoryEntry> userHistory;  ///< GET_USER_HISTORY.
    std::vector<JackpotEntry> jackpotHistory;   ///< GET_JACKPOT_HISTORY.

    void read(const Reader& in);
};

struct MiniPokerResult {
    Cards cards;  ///< Five.
    Money winChips = 0;
    Money betChips = 0;
    bool isWinJackpot = false;
    std::optional<Money> chips;  ///< The new balance.

    void read(const Reader& in);
    bool isValid() const;
};

struct LuckyWheelResult {
    int largFace = 0;           ///< The outer segment, 1 to 12.
    int smallFace = 0;          ///< The inner segment, 1 to 8.
    std::optional<Money> gold;  ///< The new balance.
    std::optional<Money> koin;  ///< The new balance.
    Money winGolds = 0;
    Money winChips = 0;
    bool isWinJackpot = false;

    void read(const Reader& in);
    bool isValid() const;
};

// The last argument is the spin of a START_MATCH answer. It is absent, even on SUCCESS, when it cannot be shown.
extern const RequestListener<ResultCode, MiniGameReply, std::optional<MiniPokerResult>> onMiniPokerRequestDone;
extern const RequestListener<ResultCode, MiniGameReply, std::optional<LuckyWheelResult>> onLuckySpinRequestDone;

/// The new jackpot of the subscribed mini room.
extern const NotificationListener<Money> onNotifyMiniRoomChanged;

}  // namespace vemora::net
