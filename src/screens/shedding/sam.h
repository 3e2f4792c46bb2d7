#pragma once

#include "screens/shedding/shedding_plugin.h"

namespace vemora::shedding {

/// Sâm: between the deal and the first turn a player may declare that nobody will beat a single play of his.
class Sam : public SheddingPlugin {
public:
    explicit Sam(table::Table& table);

    void initReconnect(const table::ReconnectRecord& match) override;
    void onMatchMissed() override { closeDeclaration(); }

private:
    void requestTurn();
    /// The declaration may be made from the deal until the first turn, an answer to it, or the end of the match.
    void openDeclaration();
    void closeDeclaration();
    void initConfirmPopup(std::string message, std::function<void()> callback);

    void onUpdatePeersDone(ResultCode result, RoomAction type) override;
    void onStartedMatchDone(const std::optional<Cards>& cards, const std::optional<net::MatchProperties>&) override;
    void onSetTurnDone(UserId userId, bool newTurn, int elapsedSeconds) override;
    void onWhiteWinDone(const net::WhiteWin& win) override;
    void onRequestTurnDone(UserId userId);
    void onCancelTurnDone(UserId userId);
    void onRedAlertDone(UserId userId);

    void onEndedMatchDone(const net::MatchEnd& end) override;
    void settleSeat(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) override;
    void showBanner(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) override;
    void showCards(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) override;
    bool returnsStartButtons(const net::MatchEnd& end) const override;
    void showOnSeatAndTable(Seat& seat, const std::string& name);

    /// Inside `ingameBtnGroup`, so that it also goes when a reconnect finds the match over.
    Group& baoSamGroup;
    Weak<Group> confirmGroup;
    bool canDeclare_ = false;
};

}  // namespace vemora::shedding
