#pragma once

#include <map>

#include "net/ranking.h"
#include "screens/shared/framed_screen.h"
#include "screens/shared/unanswered.h"

namespace vemora::ranking {

class UserPopup;

/// The fourteen boards. A board's slot is its tab's number, and its answer is kept for the visit.
class Leaderboards : public FramedScreen {
public:
    using FramedScreen::FramedScreen;
    void create() override;

private:
    using BoardListener = net::RequestListener<net::ResultCode, net::TopLevelAnswer>;
    struct Requests {
        Unanswered<int> slots;
        std::optional<int> latestSlot;
    };

    void fetch() override;
    void selectBoard(int slot);
    void boardAnswered(Requests& requests, net::ResultCode result, const net::TopLevelAnswer& answer);
    void renderTopList(const net::TopLevelAnswer& answer);
    Box listArea() const;

    void listenForPlayers();
    void showUserPopup(net::UserId userId);
    void statisticsReceived(std::vector<net::UserStatRow> rows, std::optional<net::UserId> whose);

    Weak<Group> board_;
    std::map<int, net::TopLevelAnswer> cache_;
    /// An answer does not name its board, so each kind of request has a queue of the slots that wait for one.
    std::map<const BoardListener*, Requests> waiting_;
    Weak<UserPopup> popup_;
};

}  // namespace vemora::ranking
