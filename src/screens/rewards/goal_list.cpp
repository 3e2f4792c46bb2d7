#include "screens/rewards/goal_list.h"

#include "engine/widgets/scroll_view.h"
#include "kit/zone_icon.h"
#include "screens/rewards/go_to_game.h"

namespace vemora::rewards {
namespace {

constexpr double inset = 10;

}  // namespace

GoalList::GoalList(App& app, FramedScreen& host, GoToGame& goToGame, Edition edition)
    : RewardPage(app, host),
      goToGame_(goToGame),
      edition_(edition),
      claims_(
          app, *this, [this](std::string text) -> Node& { return host_.tell(std::move(text)); }, [this] { fetch(); }) {}

void GoalList::claimAnswered(net::ResultCode result, const PaidAmounts& paid) {
    host_.hideLoading();
    if (const GoalClaims::Answer answer = claims_.answered(paid); answer.reward) {
        if (result == net::ResultCode::SUCCESS && answer.mayCredit) answer.reward->creditTo(app_.player);
        host_.tell(claimText(*answer.reward, result));
    }
    fetch();
}

void GoalList::clearRows() {
    const Box& panel = host_.frame().panel();
    vemora::remove(rows_);
    rows_ = add<ScrollView>(
        {.size = {panel.width(), panel.height() - 2 * inset}, .topLeft = {panel.left, panel.top + inset}});
}

ProgressRow::Options GoalList::rowOf(const net::MissionItem& goal) {
    ProgressRow::Options row{
        .icon = edition_ == Edition::freeChip ? zoneIcon(app_, goal.zoneId) : smallZoneIcon(app_, goal.zoneId),
        .desc = goal.desc,
        .actual = goal.actual,
        .target = goal.target,
        .koin = goal.koin,
        .gold = goal.gold};
    if (goal.status == net::MissionStatus::claimable) {
        row.state = ProgressRow::State::claimable;
        row.onRelease = [this, id = goal.id, reward = Reward{goal.koin, goal.gold}] {
            claims_.claim(id, reward, [this, id] { sendClaim(id); });
        };
    } else {
        row.onRelease = [this, zoneId = goal.zoneId] { goToGame_(zoneId); };
    }
    return row;
}

void GoalList::addRow(ProgressRow::Options row) {
    Group& content = rows_->content();
    row.index = static_cast<int>(content.numChildren());
    row.width = host_.unobstructedWidth();
    rows_->setScrollLength((row.index + 1) * row.layout.height);
    content.add<ProgressRow>(app_, std::move(row));
}

}  // namespace vemora::rewards
