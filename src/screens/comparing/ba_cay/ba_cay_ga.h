/*
 * Declares the table that adds a shared pot to RevealTable, which supplies the deal, the countdown
 * and the turning of cards. Its overrides hook into the start and the end of a match, the banner
 * of a seat and the case where a match was missed.
 */
#pragma once

#include "screens/comparing/ba_cay/chicken.h"
#include "screens/comparing/ba_cay/reveal_table.h"

namespace vemora::comparing {

/// Ba cây gà: everybody plays against everybody, match after match, until somebody takes the chicken pot.
class BaCayGa final : public RevealTable {
public:
    explicit BaCayGa(table::Table& table);

    void initChicken() override;
    void onMatchMissed() override;

private:
    void onUserBetChickenDone(const std::vector<net::ChipChangeRecord>& users, const net::RoomRecord& room);
    void onStartedMatchDone(const std::optional<Cards>& cards,
                            const std::optional<net::MatchProperties>& properties) override;
    void onEndedMatchDone(const net::MatchEnd& end) override;
    void showBanner(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) override;
    void awardPot(Seat& seat);
    void takeChicken(Money amount, const Seat& seat);
    void endSeries();
    void announceNextMatch();
    std::string randomLine(int first, int last) const;

    // Held weakly, so it does not keep the pot alive: test it before use.
    Weak<Chicken> chickenGroup_;
    Handle destroyTimer_;
};

}  // namespace vemora::comparing
