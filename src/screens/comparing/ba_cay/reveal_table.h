#pragma once

#include "kit/rect_timer.h"
#include "screens/comparing/ba_cay/card_reveal.h"
#include "screens/comparing/three_card_plugin.h"

namespace vemora::comparing {

/// The table of both Ba cây games: three cards face down, which each player turns and shows before the time is up.
class RevealTable : public ThreeCardPlugin {
public:
    void initSubInfo(const table::SubInfoRecord& info) override;
    void onMatchMissed() override { stopMatch(); }

protected:
    struct Look {
        double countdownRise = 0;      ///< Above the table's centre.
        std::optional<Size> backSize;  ///< That of the faces when left out.
    };

    RevealTable(table::Table& table, const Look& look);

    void onUpdatePeersDone(ResultCode result, RoomAction type) override;
    void onStartedMatchDone(const std::optional<Cards>& cards, const std::optional<net::MatchProperties>&) override;
    /// Takes the countdown away, and every means of turning a card.
    void stopMatch();

    // No cards come with the result, and no chips gather in the centre.
    void flyChips(Seat&, const net::MatchResultUser&, const net::MatchEnd&) override {}
    void showCards(Seat&, const net::MatchResultUser&, const net::MatchEnd&) override {}

private:
    void startCountdown();
    void onCardDealt(SmallCard& card) override;
    void onCardLanded(SmallCard& card) override;
    void initRevealOne(SmallCard& card);
    void checkSubmit();
    void submitTurn();
    void stopRevealing();
    void onSubmitedTurnDone(UserId userId, const Cards& cards);
    void showOwnHand(const Cards& cards);

    Look look_;
    kavo_button& btnReveal;
    Weak<rect_timer> rrt_;
    Weak<CardReveal> revealGroup_;
    bool canReveal_ = false;
    bool isTurningOver_ = false;  // Behind the loading fade, and nothing is sent yet.
};

}  // namespace vemora::comparing
