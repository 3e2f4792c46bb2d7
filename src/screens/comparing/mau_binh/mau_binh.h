#pragma once

#include <map>

#include "screens/comparing/mau_binh/arrange_mode.h"
#include "screens/comparing/mau_binh/row_hand.h"
#include "screens/table/card_plugin.h"

namespace vemora::comparing {

/// Mậu binh: everybody arranges thirteen cards in three rows, which the server then compares one after the other.
class MauBinh final : public table::CardPlugin {
public:
    explicit MauBinh(table::Table& table);

    void initSubInfo(const table::SubInfoRecord& info) override;
    void setupRRT(int elapsedSeconds) override;
    void onMatchMissed() override { stopArranging(); }
    std::optional<Vec2> levelUpPlace() const override;

private:
    void onUpdatePeersDone(net::ResultCode result, net::RoomAction type) override;
    void onStartedMatchDone(const std::optional<Cards>& cards,
                            const std::optional<net::MatchProperties>& properties) override;
    void announceNaturalWin(const net::MatchProperties& properties);
    void initCard(Cards card_array);
    /// Where the rows that are not compared yet wait: left of the player's compared rows, above the bottom bar.
    Box waitingLane() const;
    void onCardLanded();

    /// False without a whole hand.
    bool openArrangeMode();
    void submitSuites();
    void takeBack();
    /// Closes the arrange mode, and offers to open it again.
    void sortSubmitCard();
    /// For the rest of the match.
    void stopArranging();
    void onUserSubmitSuiteDone(net::UserId userId);
    void onCancelSubmitSuiteDone(net::UserId userId);

    void onCompareChiDone(const net::CompareChiRecord& comparison);
    void initCompareChi(table::Seat& seat, const net::ChiResult& result, std::size_t row);
    void initSuite(const net::ChiResult& result, std::size_t row);
    void showRow(const table::Seat& seat, const net::ChiResult& result, std::size_t row,
                 std::vector<Vec2> origins = {});

    void onEndedMatchDone(const net::MatchEnd& end) override;
    void showBanner(table::Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) override;
    void flyChips(table::Seat&, const net::MatchResultUser&, const net::MatchEnd&) override {}
    void showCards(table::Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) override;

    kavo_button& btnXepBai;
    kavo_button& btnXepLai;
    Node& helpGroup_;
    Weak<RowHand> hand_;
    Weak<ArrangeMode> bgFade_;
    Weak<Node> rrt_;
    Weak<Node> naturalWinPopup_;
    std::map<std::pair<int, std::size_t>, Weak<Node>> comparedRows_;  // By position and row.
};

}  // namespace vemora::comparing
