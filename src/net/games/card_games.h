#pragma once

#include <set>

#include "net/room.h"

namespace vemora::net {

// What all card games share. A field that names games is empty in the others.

struct MatchProperties {
    std::set<std::string> flags;  ///< The keys that hold a true value; in Mậu binh, a natural win such as "sanh_rong".

    void read(const Reader& in);
};

/// A pot of Liêng.
struct PotRecord {
    int order = 0;
    Money totalKoins = 0;
    std::optional<UserId> takenUserId;  ///< At the end of the match.

    void read(const Reader& in);
};

struct MatchEnd {
    std::vector<MatchResultUser> users;
    int specialty = 0;            ///< The kind of ending; 0 is the ordinary one.
    int reason = 0;               ///< TLMNDL.
    Cards cards;                  ///< TLMN: the cards shown.
    Cards punishedCards;          ///< TLMN.
    std::vector<PotRecord> pots;  ///< LIENG.

    void read(const Reader& in);
};

struct SubmittedTurn {
    UserId userId = 0;
    Cards cards;                         ///< Those played, discarded or shown.
    std::optional<int> remainCardCount;  ///< TLMN, TLMNDL, SAM.
    Cards playedCards;                   ///< PHOM: the player's whole discard row.

    void read(const Reader& in);
};

struct TurnNotice {
    UserId userId = 0;
    bool newTurn = false;
    bool keyTurn = false;  ///< PHOM: the player's last turn of the deal.
    Money maxBet = 0;      ///< LIENG: the largest raise; 0 or less when none is open.

    void read(const Reader& in);
};

struct WhiteWin {
    UserId userId = 0;
    Cards cards;
    int specialty = 0;

    void read(const Reader& in);
};

/// (the player's hand, absent for one who is not dealt in; properties)
extern const NotificationListener<std::optional<Cards>, std::optional<MatchProperties>> onStartedMatchDone;
extern const NotificationListener<MatchEnd> onEndedMatchDone;
extern const NotificationListener<SubmittedTurn> onSubmitedTurnDone;
extern const NotificationListener<UserId> onPassTurnDone;
extern const NotificationListener<TurnNotice> onSetTurnDone;
extern const NotificationListener<WhiteWin> onWhiteWinDone;
/// (userId, suites): the melds laid in PHOM; MAUBINH names only the player.
extern const NotificationListener<UserId, std::optional<std::vector<Cards>>> onUserSubmitSuiteDone;

}  // namespace vemora::net
