#pragma once

#include "net/rewards.h"
#include "screens/rewards/reward_page.h"

namespace vemora::rewards {

/// The month's calendar over its milestones. The month comes from the lobby's promotions, the stamps from the server.
class CheckInPage : public RewardPage {
public:
    static constexpr const char* caption = "BÁO DANH";

    CheckInPage(App& app, FramedScreen& host);
    void fetch() override;

private:
    void buildCheckInCalendar(const net::CheckInState& state);

    int today_;
};

}  // namespace vemora::rewards
