/*
 * Fetches the player's achievements, orders them by progress and draws them below an offer for
 * each account link still missing. The sorted list is kept in achData_, so the answer to a link
 * can redraw the rows without a new request, and an offer disappears once its flag is set. Claims
 * are sent from here, while their answers go to the handling inherited from GoalList.
 */
#include "screens/rewards/achievement_list.h"

#include "net/velt_client.h"

namespace vemora::rewards {
namespace {

constexpr int noZone = -1;
/// Longer than the wait overlay lasts, so it blocks touches but never darkens the screen.
constexpr double unseenWaitDelay = 20'000;

}  // namespace

AchievementList::AchievementList(App& app, FramedScreen& host, GoToGame& goToGame, Edition edition)
    : GoalList(app, host, goToGame, edition),
      links_(app, host,
             {.socialLoginWait = edition == Edition::standalone ? kavo_loading::Options{.delayTime = unseenWaitDelay}
                                                                : kavo_loading::Options{},
              .onAnswered = [this] { renderAchievements(); }}) {
    scope() += app.client.addRequestListener(net::onGetUserAchievementDone, [this](auto result, const auto& list) {
        host_.hideLoading();
        // After a failure the rows already drawn stay.
        if (result == net::ResultCode::SUCCESS) received(list);
    });
    scope() += app.client.addRequestListener(net::onGetAchievementBonusDone, [this](auto result, auto koin, auto gold) {
        claimAnswered(result, {.koin = koin, .gold = gold});
    });
}

void AchievementList::fetch() {
    app_.client.getUserAchievement();
}

void AchievementList::sendClaim(net::ItemId id) {
    app_.client.claimAchievementBonus(id);
}

void AchievementList::received(const std::vector<net::MissionItem>& achievements) {
    achData_ = achievements;
    // The highest ratio comes first. The sort is stable, so goals with equal progress keep the
    // order in which they arrived.
    std::ranges::stable_sort(achData_, std::greater{},
                             [](const net::MissionItem& item) { return progressRatio(item.actual, item.target); });
    isLoaded_ = true;
    renderAchievements();
}

// Reads just the kept list and the player's flags, so it can be repeated at will; with no
// achievements it draws the offers alone.
void AchievementList::renderAchievements() {
    clearRows();
    if (!app_.player.linkAcc) addLinkRow(std::string("Kết nối tài khoản") + gameName, AccountLinks::Kind::account);
    if (!app_.player.linkFB) addLinkRow("Kết nối tài khoản Facebook", AccountLinks::Kind::facebook);
    for (const net::MissionItem& achievement : drawnPart(achData_)) addRow(rowOf(achievement));
}

// The offer is dressed as a goal with a target of 1 and the promised reward. Its own onRelease
// replaces what rowOf() set, so a tap starts the link.
void AchievementList::addLinkRow(std::string text, AccountLinks::Kind kind) {
    auto row = rowOf({.zoneId = noZone, .desc = std::move(text), .target = 1, .koin = AccountLinks::reward});
    row.onRelease = [this, kind] { links_.initRegisterPopup(kind); };
    addRow(std::move(row));
}

}  // namespace vemora::rewards
