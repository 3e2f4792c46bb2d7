#pragma once

#include "rules/play_type.h"
#include "screens/table/card_plugin.h"

namespace vemora::shedding {

using table::GameKey;
using table::ResultCode;
using table::RoomAction;
using table::Seat;
using table::UserId;

/// The turn play that Tiến lên and Sâm share: play a shape of cards or pass, until somebody has none left.
class SheddingPlugin : public table::CardPlugin {
public:
    struct Options {
        rules::PlayClassifier Rule_Model = nullptr;
        int topupMultiple = 0;
        bool reconnectClearsTable = false;
    };

    SheddingPlugin(table::Table& table, const Options& options);

    /// The cards of plays that lie on the table at once, fading or not; beyond it the oldest go.
    static constexpr std::size_t mostPlayedCards = table::deckSize;

    void initSubInfo(const table::SubInfoRecord& match) override;
    void initReconnect(const table::ReconnectRecord& match) override;

protected:
    void onUpdatePeersDone(ResultCode result, RoomAction type) override;
    void onStartedMatchDone(const std::optional<Cards>& cards, const std::optional<net::MatchProperties>&) override;
    virtual void onSetTurnDone(UserId userId, bool newTurn, int elapsedSeconds);
    virtual void onWhiteWinDone(const net::WhiteWin& win);

    /// The banner `name` on the user's seat and across the table; everybody else has lost.
    void showSoleWinner(UserId userId, const std::string& name, Size size);
    /// The chips gather above the last play rather than on it.
    void flyChips(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) override;

    kavo_button& btnDanhBai;
    kavo_button& btnBoLuot;

private:
    void submitTurn();
    void passTurn();
    void takeHand(Cards cards);

    void onSubmitedTurnDone(UserId userId, std::optional<int> remainCardCount, Cards cards);
    void onPassTurnDone(UserId userId);
    void fadeTableCards();
    /// From one card of a play of `count` to the next: half a card, or closer where the play would reach the seats at
    /// the sides.
    double playStep(std::size_t count) const;
    void flyToTable(const Cards& play, std::size_t index, Vec2 from);

    Options options_;
    std::vector<Weak<Node>> fading_;
};

}  // namespace vemora::shedding
