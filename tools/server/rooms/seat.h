#pragma once

#include "server/core/account.h"

namespace vemora::server {

/// Somebody in a room. A seat keeps its address until Game::leaving has been called for it, which for a player of a
/// card match is never before the match has finished and the call that finished it has returned.
struct Seat {
    /// What a game writes during a match. It is cleared when the next match starts and by Room::endRound.
    struct Play {
        Cards hand;            ///< Sent only to its holder; the others see its size as `remainCardCount`.
        Money gain = 0;        ///< Won or lost in this match so far.
        Money chipChange = 0;  ///< The part of that which no CHIP_CHANGE has shown yet.
        int order = 0;         ///< `order` in END_MATCH.
        Value extra;           ///< `extra` in END_MATCH.
        std::vector<AchievementType> feats;
    };

    UserId id() const { return account.id; }
    /// Whether the server moves for this seat without waiting for anybody.
    bool isAutomatic() const { return account.isBot || hasLeft; }

    Account& account;
    const int seatOrder;
    bool isReady = false;
    bool isPlayer = true;       ///< False for a watcher, who came during a match and plays from the next one.
    bool hasLeft = false;       ///< The session ended during a match, which the seat still plays out.
    bool askedToLeave = false;  ///< During the running match or series.

    Play play;
    Value properties;  ///< `properties` in the seat's records, seen by everybody. Only the game changes it.
};

}  // namespace vemora::server
