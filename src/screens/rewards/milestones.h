#pragma once

#include <set>

#include "engine/image.h"
#include "net/wire/codes.h"
#include "screens/shared/framed_screen.h"
#include "screens/shared/money_outcome.h"
#include "screens/shared/unanswered.h"

namespace vemora::rewards {

/// How much of the timeline `count` logged-in days fill: a quarter from each milestone to the next.
double timelineShare(int count, int daysInMonth);

/// The count of logged-in days and the five rewards along their timeline, each claimed, claimable or locked.
class Milestones : public Group {
public:
    struct Options {
        Box box;
        int count = 0;
        int daysInMonth = 0;
        std::set<std::string> claimed;
        /// Asks again for what the milestones show, once the balances are known after a claim whose outcome was not.
        std::function<void()> refresh;
    };

    Milestones(App& app, FramedScreen& host, const Options& options);

private:
    struct Claim {
        std::size_t index;
        Weak<Image> image;

        bool operator==(const Claim& other) const { return index == other.index; }
    };

    Node& addCountBadge(const Options& options);
    void addTimeline(const Options& options, Vec2 start);
    void addMilestone(const Options& options, std::size_t index, Vec2 onTimeline);
    void showClaimed(const Claim& claim);

    void claimMilestone(const Claim& claim);
    void claimAnswered(net::ResultCode result);
    void tellUnknown();
    void showMilestonePreview(std::size_t index);
    void showReward(std::size_t index, std::string text);

    App& app_;
    FramedScreen& host_;
    Unanswered<Claim> pending_;
    MoneyAction claim_{app_, *this, [this] { tellUnknown(); }};
};

}  // namespace vemora::rewards
