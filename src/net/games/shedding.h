#pragma once

#include "net/games/card_games.h"

namespace vemora::net {

/// A laid meld of Phỏm.
struct Suite {
    UserId userId = 0;  ///< Who laid it.
    Cards cards;

    void read(const Reader& in);
};

// TLMNDL
extern const NotificationListener<UserId> onDut3BichDone;
/// (loserId, winnerId)
extern const NotificationListener<UserId, UserId> onThoi3BichDone;

// SAM
extern const NotificationListener<UserId> onRequestTurnDone;
extern const NotificationListener<UserId> onCancelTurnDone;
extern const NotificationListener<UserId> onRedAlertDone;

// PHOM
/// Only the player who draws is told the card.
extern const NotificationListener<UserId, std::optional<CardValue>> onUserGetCardDone;
extern const NotificationListener<UserId, CardValue> onUserTakeCardDone;
/// (who attaches, the cards attached, the meld)
extern const NotificationListener<UserId, Cards, Suite> onAttachCardToSuiteDone;
/// The players whose `playedCards` have changed.
extern const NotificationListener<std::vector<RoomUserRecord>> onCardsChangeDone;
extern const NotificationListener<UserId> onCancelKeyTurnDone;
extern const NotificationListener<RoomUserRecord> onShowHandDone;
extern const NotificationListener<UserId> onSetSubmitSuiteDone;
extern const NotificationListener<UserId> onSetKeyTurnDone;
extern const NotificationListener<UserId> onUKDone;

}  // namespace vemora::net
