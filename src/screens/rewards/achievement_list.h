#pragma once

#include "screens/rewards/account_links.h"
#include "screens/rewards/goal_list.h"

namespace vemora::rewards {

/// The player's long-term goals, the nearest first, under the offers to link the account.
class AchievementList : public GoalList {
public:
    static constexpr const char* caption = "THÀNH TỰU";

    AchievementList(App& app, FramedScreen& host, GoToGame& goToGame, Edition edition);
    void fetch() override;

private:
    void sendClaim(net::ItemId id) override;
    void received(const std::vector<net::MissionItem>& achievements);
    void renderAchievements();
    void addLinkRow(std::string text, AccountLinks::Kind kind);

    AccountLinks links_;
    std::vector<net::MissionItem> achData_;
};

}  // namespace vemora::rewards
