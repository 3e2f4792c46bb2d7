#pragma once

#include "kit/progress_row.h"
#include "net/rewards.h"
#include "screens/rewards/reward_page.h"
#include "screens/shared/claims.h"

namespace vemora {
class ScrollView;
}

namespace vemora::rewards {

class GoToGame;

/// Where a list stands: in a tab of the free-chip screen, or in a screen of its own.
enum class Edition { freeChip, standalone };

/// What missions and achievements share: rows of progress whose button claims the reward or leads to the game.
class GoalList : public RewardPage {
protected:
    GoalList(App& app, FramedScreen& host, GoToGame& goToGame, Edition edition);

    virtual void sendClaim(net::ItemId id) = 0;
    void claimAnswered(net::ResultCode result, const PaidAmounts& paid);

    /// Begins an empty list in place of the one on show.
    void clearRows();
    /// A row for `goal` whose button does what its status asks for, ready to be changed and added.
    ProgressRow::Options rowOf(const net::MissionItem& goal);
    void addRow(ProgressRow::Options row);

private:
    GoToGame& goToGame_;
    Edition edition_;
    Weak<ScrollView> rows_;
    GoalClaims claims_;
};

}  // namespace vemora::rewards
