#pragma once

#include "screens/rewards/goal_list.h"

namespace vemora::rewards {

/// The day's missions, in the server's order.
class MissionList : public GoalList {
public:
    static constexpr const char* caption = "NHIỆM VỤ";

    MissionList(App& app, FramedScreen& host, GoToGame& goToGame, Edition edition);
    void fetch() override;

private:
    void sendClaim(net::ItemId id) override;
    void buildMissionRows(const std::vector<net::MissionItem>& missions);
};

}  // namespace vemora::rewards
