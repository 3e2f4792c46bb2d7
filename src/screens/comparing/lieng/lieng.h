/*
 * Declares Liêng's side of the table: on top of what ThreeCardPlugin does, it takes the notices of
 * bets, turns, raises, calls and folds, and keeps the money in the middle in a Pots group. The
 * betting handlers are its own members, while the start, the deal and the end of a match come in
 * through overrides of the base class.
 */
#pragma once

#include <set>

#include "net/games/comparing.h"
#include "screens/comparing/bet_panel.h"
#include "screens/comparing/lieng/pots.h"
#include "screens/comparing/three_card_plugin.h"

namespace vemora::comparing {

/// Liêng: three cards face up, an ante, and then everybody raises, calls or folds in turn.
class Lieng final : public ThreeCardPlugin {
public:
    explicit Lieng(table::Table& table);

    void initSubInfo(const table::SubInfoRecord& info) override;
    void initReconnect(const table::ReconnectRecord& info) override;
    void onMatchMissed() override;

private:
    void initSetBetGroup();
    void closeRaisePanel();
    void onUpdatePeersDone(ResultCode result, RoomAction type) override;

    void onStartedMatchDone(const std::optional<Cards>& cards, const std::optional<net::MatchProperties>&) override;
    void onCardDealt(SmallCard& card) override;
    void onUserBetChickenDone(const std::vector<net::ChipChangeRecord>& users, const net::RoomRecord& room);
    void onSetTurnDone(const net::TurnNotice& turn, int elapsedSeconds);
    void onUserRaiseDone(const net::LiengBet& raise);
    void onUserCall(const net::LiengBet& call);
    void onUserFold(UserId userId);
    /// The seat of a player whose turn has just ended; null without one.
    Seat* finishTurn(UserId userId);
    std::string convertChip(Money amount) const;

    void onCalculatePotDone(const std::vector<net::PotRecord>& pots);
    void onEndedMatchDone(const net::MatchEnd& end) override;
    void settleSeat(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) override;

    // The buttons and the pots are references, so the constructor has to bind them and they have
    // to live as long as this object. The bet panel and the hand label are Weak and can be null,
    // so test them before use.
    kavo_button& btnRaise;
    kavo_button& btnCall;
    kavo_button& btnFold;
    Pots& pots_;
    Weak<BetPanel> setbetGroup_;
    Weak<Group> handLabel_;
    std::set<UserId> folded_;
};

}  // namespace vemora::comparing
