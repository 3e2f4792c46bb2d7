#pragma once

#include <initializer_list>

#include "net/games/shedding.h"
#include "screens/shedding/phom/board.h"
#include "screens/shedding/phom/choices.h"
#include "screens/table/card_plugin.h"

namespace vemora::shedding {

/// What Phỏm keeps from one table to the next.
struct PhomState {
    /// The arrangement last chosen with "Xếp bài"; the next press gives the other.
    rules::SortMode arrangeToggle = rules::SortMode::face;
    /// False while a discard is in the air.
    bool canTake = false;
};

/// Phỏm: draw or take a discard, then discard; before the fourth discard, lay melds and add to those on the table.
class Phom : public table::CardPlugin {
public:
    explicit Phom(table::Table& table);

    void initSubInfo(const table::SubInfoRecord& match) override;
    void initReconnect(const table::ReconnectRecord& match) override;
    void onMatchMissed() override { closeChoices(); }

private:
    using Seat = table::Seat;
    using UserId = net::UserId;
    using Buttons = std::initializer_list<std::reference_wrapper<kavo_button>>;

    // phom.cpp: the table's state.
    Board& board();
    void setupGroup();
    void closeChoices();
    static void show(Buttons buttons);
    static void hide(Buttons buttons);
    void offerOnlyArranging();
    void offerDiscarding();
    void checkU();

    // phom_actions.cpp: the player's moves, and their answers.
    void submitTurn();
    void takeCard();
    void orderCardInHand();
    void submitSuite();
    void initSeclectSuiteGUI(const rules::Melds& runFirst, const rules::Melds& setFirst);
    void attachCardToSuite();
    void onUpdatePeersDone(net::ResultCode result, net::RoomAction type) override;

    // phom_notifications.cpp
    void startListener();
    void onStartedMatchDone(const std::optional<Cards>& cards, const std::optional<net::MatchProperties>&) override;
    void onSetTurnDone(const net::TurnNotice& turn, int elapsedSeconds);
    void onSubmitedTurnDone(const net::SubmittedTurn& turn);
    void onUserGetCardDone(Seat& seat, std::optional<CardValue> card);
    void onUserTakeCardDone(Seat& seat, CardValue card);
    void onAttachCardToSuiteDone(Seat& seat, const Cards& cards, const net::Suite& suite);
    void onUserSubmitSuiteDone(Seat& seat, std::optional<rules::Melds> suites);
    void onCardsChangeDone(const std::vector<net::RoomUserRecord>& users);
    void onSetSubmitSuiteDone(Seat& seat);

    // phom_endings.cpp
    void onWhiteWinDone(const net::WhiteWin& win);
    void onEndedMatchDone(const net::MatchEnd& end) override;
    void settleSeat(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) override;
    void showBanner(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) override;
    void showCards(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) override;
    /// The chips fly from onEndedMatchDone, once the table is laid out.
    void flyChips(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) override;
    bool returnsStartButtons(const net::MatchEnd& end) const override;
    void showU(Seat& seat, const net::MatchResultUser& record, const std::string& name);

    PhomState& state_;
    kavo_button& btnDanhBai;
    kavo_button& btnBocBai;
    kavo_button& btnXepBai;
    kavo_button& btnHaPhom;
    kavo_button& btnGui;
    kavo_button& btnAnBai;
    Weak<Board> board_;
    Weak<GroupingChoice> selectSuiteGroup_;
    Weak<MeldChoice> meldChoice_;
    Handle effectTimer_;
};

}  // namespace vemora::shedding
