#pragma once

#include "net/games/card_games.h"

namespace vemora::net {

/// A raise or a call in Liêng.
struct LiengBet {
    UserId userId = 0;
    Money total_chips = 0;
    Money bet = 0;         ///< The amount raised.
    Money call_chips = 0;  ///< The amount called.
    std::optional<UserProperties> properties;

    void read(const Reader& in);
};

// BACAY
extern const NotificationListener<UserId, Money> onUserSetBetDone;

// BACAY_GA and LIENG
/// (the players whose stake moves into the pot, the room)
extern const NotificationListener<std::vector<ChipChangeRecord>, RoomRecord> onUserBetChickenDone;

// LIENG
extern const NotificationListener<LiengBet> onUserRaiseDone;
extern const NotificationListener<LiengBet> onUserCall;
extern const NotificationListener<UserId> onUserFold;
extern const NotificationListener<std::vector<PotRecord>> onCalculatePotDone;

// MAUBINH
extern const NotificationListener<UserId> onCancelSubmitSuiteDone;
extern const NotificationListener<CompareChiRecord> onCompareChiDone;

}  // namespace vemora::net
