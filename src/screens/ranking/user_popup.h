#pragma once

#include "net/account.h"
#include "screens/shared/framed_screen.h"

namespace vemora::ranking {

/// One player's profile and record in each game. It asks for them itself; the answers, which may outlast it, are
/// heard by the screen and handed on.
class UserPopup : public Group {
public:
    using Statistics = std::vector<net::UserStatRow>;

    UserPopup(App& app, FramedScreen& host, net::UserId userId);

    net::UserId userId() const { return userId_; }
    void renderUserInfo(const net::UserRecord& user, const net::UserInfo& info);
    /// Also keeps the rows for the next time their tab is selected.
    void renderUserStats(Statistics rows);

private:
    void selectTab(int tab);
    void changeFriendship(bool isFriend);

    App& app_;
    FramedScreen& host_;
    net::UserId userId_;
    Weak<Group> content_;
    std::optional<Statistics> statistics_;
};

}  // namespace vemora::ranking
