#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/screen.h"
#include "kit/kavo_loading.h"
#include "net/account.h"

namespace vemora {
class FullScreenFrame;
}

namespace vemora::account {

class AvatarGrid;

/// The player's own account: profile and statistics on one tab, the choice of an avatar on the other.
class UserPanel : public Screen {
public:
    using Screen::Screen;

    void create() override;
    void show(Phase phase) override;
    void overlayBegan() override;
    void overlayEnded() override;

private:
    using Statistics = std::vector<net::UserStatRow>;
    static constexpr int informationTab = 1, avatarTab = 2;

    void listen();
    void tabChosen(int tab);
    void askForUser();
    void userAnswered(net::ResultCode result, const std::optional<net::UserRecord>& user, const net::UserInfo& info);
    void statisticsAnswered(net::ResultCode result, std::optional<Statistics> rows);
    void drawStatistics();
    void chooseAvatar(const std::string& avatar);
    void avatarAnswered(net::ResultCode result);

    Loading loading_{*this, app_};
    Weak<FullScreenFrame> frame_;
    Weak<AvatarGrid> avatars_;
    Weak<Group> table_;
    int tab_ = informationTab;
    std::optional<Statistics> statistics_;  // Asked for once a visit.
    std::optional<std::string> avatarBeingSet_;
};

}  // namespace vemora::account
