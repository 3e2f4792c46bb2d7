#pragma once

#include "screens/comparing/ba_cay/reveal_table.h"
#include "screens/comparing/bet_panel.h"

namespace vemora::comparing {

/// Ba cây against the banker, who is the room's owner. Everybody else sets a bet before getting ready.
class BaCay final : public RevealTable {
public:
    explicit BaCay(table::Table& table);

    void onMatchMissed() override;
    void setBet() override;
    void addBet(Money chipValue) override;

private:
    void onUpdatePeersDone(ResultCode result, RoomAction type) override;
    void onBetAnswer(ResultCode result);
    void onUserSetBetDone(UserId userId, Money bet);
    void onStartedMatchDone(const std::optional<Cards>& cards,
                            const std::optional<net::MatchProperties>& properties) override;
    void onEndedMatchDone(const net::MatchEnd& end) override;
    void showBanner(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) override;

    Weak<BetPanel> setbetGroup_;
};

}  // namespace vemora::comparing
