#pragma once

#include "net/games/card_games.h"
#include "screens/table/plugin.h"

namespace vemora::table {

/// What all card games do alike: the answers to getting ready and starting, and the settlement. A game overrides the
/// step in which it differs, or puts a settlement of its own together from the steps.
class CardPlugin : public Plugin {
public:
    /// A balance below `topupMultiple` stakes calls for the top-up hint; 0 for a game without one.
    CardPlugin(Table& table, int topupMultiple);

protected:
    // Handlers, registered already.

    /// Answers the frame's requests; an override hands on what is not its own. The loading fade closes afterwards.
    virtual void onUpdatePeersDone(ResultCode result, RoomAction type);
    /// `cards` is absent for one who is not dealt in. The loading fade closes afterwards.
    virtual void onStartedMatchDone(const std::optional<Cards>& cards,
                                    const std::optional<net::MatchProperties>& properties) = 0;
    /// The sound, settleSeat for each record that has a seat, then closeMatch.
    virtual void onEndedMatchDone(const net::MatchEnd& end);

    /// A standard button in `ingameBtnGroup`; place 0 is the rightmost.
    kavo_button& addActionButton(std::string text, int place, std::function<void()> onRelease);
    /// A refused play gets its toast; any other answer hides the button that sent it.
    void answerPlay(ResultCode result, Node& playButton);

    /// The stage becomes Playing; the start buttons, the reminder and the cards on the table go.
    void beginMatch();
    /// Takes the last match's banners off the table and the seats.
    void clearEffects();
    /// Hides `ingameBtnGroup`; the stage becomes Waiting.
    void stopPlay();
    /// Brings the start buttons back once an instant win has been seen.
    void startWhiteWinTimer();

    // The steps of the settlement.

    /// For a player showBanner and takeBalances; then showBalance, flyChips and showCards.
    virtual void settleSeat(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end);
    /// showWinOrLoss at an ordinary end.
    virtual void showBanner(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end);
    /// A loser's chips fly to the winnerPosition.
    virtual void flyChips(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end);
    /// layOut for everybody but the first to finish.
    virtual void showCards(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end);
    /// True at an ordinary end.
    virtual bool returnsStartButtons(const net::MatchEnd& end) const;

    static void showWinOrLoss(Seat& seat, Money chipChange);
    /// On the player's own seat: takes over both balances, then gives the top-up hint.
    void takeBalances(const Seat& seat, const net::MatchResultUser& record);
    /// The new balance on the seat, and the change over its avatar.
    void showBalance(Seat& seat, const net::MatchResultUser& record);
    /// At another player's seat: shows the cards in place of the counter.
    void layOut(Seat& seat, const Cards& cards);
    /// The seat of the last record with a gain.
    std::optional<Vec2> winnerPosition(const net::MatchEnd& end) const;
    /// Everybody is a player, has to get ready again and has no countdown.
    void resetSeats();
    /// resetSeats unless there are no records, stopPlay, the start buttons, and the leave that has been waiting.
    void closeMatch(const net::MatchEnd& end);

private:
    void onReadyAnswer(bool isReady);

    int topupMultiple_;
    Handle whiteWinTimer_;
};

}  // namespace vemora::table
