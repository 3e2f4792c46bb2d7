#include "screens/rewards/milestones.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "app/services/promotions.h"
#include "engine/shape.h"
#include "kit/kavo_reward.h"
#include "kit/labels.h"
#include "net/rewards.h"
#include "net/velt_client.h"
#include "screens/shared/claims.h"

namespace vemora::rewards {
namespace {

struct Milestone {
    std::optional<int> days;  ///< The whole month when left out.
    const char* claimValue;
    const char* label;
};

constexpr std::array<Milestone, 5> milestones{
    {{2, "2", "2"}, {5, "5", "5"}, {10, "10", "10"}, {20, "20", "20"}, {std::nullopt, "all", "All"}}};

constexpr double pitch = 210;
constexpr Size timelineSize{4 * pitch, 22};
constexpr double timelineAboveBottom = 74;

net::MilestoneReward rewardOf(App& app, std::size_t index) {
    const auto& rewards = app.state<Promotions>().consecutive_days_login;
    const std::string key = fmt::format("login{}Day", milestones[index].label);
    return rewards && rewards->contains(key) ? rewards->at(key) : net::MilestoneReward{};
}

}  // namespace

double timelineShare(int count, int daysInMonth) {
    if (count < *milestones.front().days) return 0;
    if (count >= daysInMonth) return 1;
    std::size_t next = 1;
    while (count >= milestones[next].days.value_or(daysInMonth)) ++next;

    const int from = *milestones[next - 1].days, to = milestones[next].days.value_or(daysInMonth);
    const double sliver = next == 1 ? 0.001 : 0;  // The first milestone shows a beginning of the fill.
    return (static_cast<double>(next - 1) + (count - from + sliver) / (to - from)) / (milestones.size() - 1);
}

Milestones::Milestones(App& app, FramedScreen& host, const Options& options)
    : Group(app.engine), app_(app), host_(host) {
    const Box& box = options.box;
    add<Rect>({.size = {box.width() - 12, 3}, .at = {box.centre().x, box.top}, .color = colors::black, .alpha = 0.5});
    const double centre = (addCountBadge(options).bounds().right + box.right) / 2;
    const Vec2 start{centre - timelineSize.width / 2, box.bottom - timelineAboveBottom};
    addTimeline(options, start);
    for (std::size_t index = 0; index < milestones.size(); ++index) {
        addMilestone(options, index, start + Vec2{static_cast<double>(index) * pitch, 0});
    }
    scope() += app.client.addRequestListener(net::onClaimRewardDone, [this](auto result) { claimAnswered(result); });
    claim_.whenKnown(options.refresh);
}

Node& Milestones::addCountBadge(const Options& options) {
    auto& badge = add<Group>(Vec2{options.box.left + 90, options.box.centre().y});
    badge.add<Image>({.picture = app_.assets.frame("extra", "songay_baodanh")});
    addShadowedText(badge, {.text = fmt::format("{:02}", options.count), .font = fontStyleBold, .size = 56});
    return badge;
}

void Milestones::addTimeline(const Options& options, Vec2 start) {
    const auto addBar = [&](const char* frame, double length) {
        add<Image>({.picture = app_.assets.frame("extra", frame),
                    .size = {length, timelineSize.height},
                    .at = start,
                    .anchor = anchors::left});
    };
    addBar("timeline_baodanh_1", timelineSize.width);
    if (const double share = timelineShare(options.count, options.daysInMonth); share > 0) {
        addBar("timeline_baodanh_2", share * timelineSize.width);
        const double nudge = options.count == *milestones.front().days ? 3 : share >= 1 ? -3 : 0;
        add<Image>({.picture = app_.assets.frame("extra", "muiten_baodanh"),
                    .size = {22, 20},
                    .at = start + Vec2{share * timelineSize.width + nudge, -22}});
    }
    for (const int quarter : {1, 2, 3}) {
        add<Rect>({.size = {2, timelineSize.height - 4}, .at = start + Vec2{quarter * pitch, 0}, .alpha = 0.6});
    }
}

void Milestones::addMilestone(const Options& options, std::size_t index, Vec2 onTimeline) {
    const Milestone& milestone = milestones[index];
    add<Text>({.text = milestone.days ? fmt::format("{} ngày", *milestone.days) : "cả tháng",
               .size = 28,
               .at = onTimeline + Vec2{0, 36},
               .color = app_.theme.mainTextColor});
    auto& image = add<Image>(
        {.picture = app_.assets.frame("button", fmt::format("gold_{}", index + 1)), .at = onTimeline - Vec2{0, 90}});
    const auto preview = [this, index] { showMilestonePreview(index); };
    const Vec2 mark = image.position() + Vec2{62, -44};
    add<Image>({.picture = app_.assets.frame("button", "chamthan"), .size = {46, 46}, .at = mark});
    addHitArea(*this, {60, 60}, mark).onTap(preview);  // A finger's width, more than the mark shows.

    const Claim claim{index, image};
    if (options.claimed.contains(milestone.claimValue)) {
        showClaimed(claim);
    } else if (options.count < milestone.days.value_or(options.daysInMonth)) {
        image.isGrayscale = true;
        image.onTap(preview);
    } else {
        image.onTap([this, claim] { claimMilestone(claim); });
    }
}

void Milestones::showClaimed(const Claim& claim) {
    claim.image->setPicture(app_.assets.frame("button", fmt::format("gold_{}_2", claim.index + 1)));
    claim.image->onTouch = nullptr;
}

void Milestones::claimMilestone(const Claim& claim) {
    if (!claim_.mayGoAgain()) return;
    pending_.add(claim);
    app_.client.claimReward(net::ClaimType::CONSECUTIVE_LOGIN, milestones[claim.index].claimValue);
    claim_.sent();
    host_.showLoading();
}

void Milestones::claimAnswered(net::ResultCode result) {
    host_.hideLoading();
    const bool mayCredit = claim_.answered();
    const auto claim = pending_.take();
    if (!claim) return;
    if (result != net::ResultCode::SUCCESS) {
        host_.tell(claimRefusalText(result));
        return;
    }

    showClaimed(*claim);
    const net::MilestoneReward reward = rewardOf(app_, claim->index);
    if (mayCredit) Reward{reward.chip.value_or(0), reward.gold.value_or(0)}.creditTo(app_.player);
    showReward(claim->index, "Phần thưởng bạn đã nhận được ");
}

void Milestones::tellUnknown() {
    host_.hideLoading();
    host_.tell(unknownClaimText);
}

void Milestones::showMilestonePreview(std::size_t index) {
    showReward(index, "Phần thưởng có thể nhận được ");
}

void Milestones::showReward(std::size_t index, std::string text) {
    const net::MilestoneReward reward = rewardOf(app_, index);
    fadeInPopup(host_.frame().add<kavo_reward>(app_, {.text = std::move(text),
                                                      .koin = reward.chip.value_or(reward.koin.value_or(0)),
                                                      .gold = reward.gold.value_or(0)}));
}

}  // namespace vemora::rewards
