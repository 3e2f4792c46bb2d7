#pragma once

#include "net/listener.h"
#include "net/wire/game_codes.h"

namespace vemora::net {

enum class TaiXiuNotifyType { UPDATE_INFO = 1, START_MATCH = 2, END_MATCH = 3, UNSUBSCRIBE = 6, PAYBACK = 7 };

struct TaiXiuResult {
    int point = 0;           ///< Above 10 is Tài.
    std::vector<int> faces;  ///< Three dice, each 1 to 6.

    void read(const Reader& in);
    bool isValid() const;
};

/// "min" is the Xỉu side and "max" the Tài side.
struct TaiXiuRoom {
    std::optional<ChipType> chipType;
    std::optional<int> state;             ///< 0 while bets are taken.
    std::optional<double> timeCountDown;  ///< Seconds left in the state.
    std::optional<Money> minBet;
    std::optional<Money> maxBet;
    int minCount = 0;
    int maxCount = 0;

    void read(const Reader& in);
};

struct TaiXiuHistoryEntry {
    std::string id;
    std::string time;
    Money betMax = 0;
    Money betMin = 0;
    std::string result;
    Money win = 0;

    void read(const Reader& in);
};

struct TaiXiuReply {
    TaiXiuAction type{};
    TaiXiuRoom room;                     ///< SUBSCRIBE.
    std::vector<TaiXiuResult> history;   ///< SUBSCRIBE: oldest first.
    Money betMax = 0;                    ///< SUBSCRIBE: the player's stake on Tài.
    Money betMin = 0;                    ///< SUBSCRIBE: the player's stake on Xỉu.
    std::optional<double> endmatchTime;  ///< SUBSCRIBE: seconds from the close of the bets to the result.
    std::optional<int> pot;              ///< ADD_BET: 1 Tài, 0 Xỉu.
    std::optional<Money> total;          ///< ADD_BET: the player's stake on that side.
    Money totalPot = 0;                  ///< ADD_BET: everybody's.
    std::optional<ResultCode> refusal;   ///< ADD_BET: there when the bet is refused, whatever the answer's result.
    std::vector<TaiXiuHistoryEntry> userHistory;  ///< GET_USER_HISTORY.

    void read(const Reader& in);
};

struct TaiXiuPush {
    TaiXiuNotifyType type{};
    TaiXiuRoom room;
    std::optional<TaiXiuResult> vi;    ///< END_MATCH.
    std::optional<Money> chip;         ///< END_MATCH: the new balance.
    Money chipChange = 0;              ///< END_MATCH.
    std::optional<ChipType> chipType;  ///< UNSUBSCRIBE.
    int pot = 0;                       ///< PAYBACK: 0 Xỉu, anything else Tài.
    Money payback = 0;                 ///< PAYBACK.

    void read(const Reader& in);
};

extern const RequestListener<ResultCode, TaiXiuReply> onTaiXiuRequestDone;
extern const NotificationListener<TaiXiuPush> onTaiXiuNotifyDone;

}  // namespace vemora::net
