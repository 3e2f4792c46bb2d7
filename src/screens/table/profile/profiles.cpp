/*
 * Links the table's seats, the profile panel and the server's answers about players, friends and
 * rewards. A tap on an avatar opens a panel, whose first tab sends a request; the answer comes
 * back through a listener and is drawn only if the open panel is about that player. A claim leaves
 * the panel through the callback given to it, and its answer credits the player, shows a popup and
 * asks for the goals again. The panel is held weakly and may be gone at any answer, whereas the
 * claims live here and do not depend on it.
 */
#include "screens/table/profile/profiles.h"

#include <algorithm>

#include "app/remember_info.h"
#include "base/amounts.h"
#include "kit/avatar.h"
#include "kit/kavo_popup.h"
#include "net/reader.h"
#include "net/social.h"
#include "screens/shared/balance_look_up.h"
#include "screens/shared/friend_texts.h"
#include "screens/table/plugin.h"

namespace vemora::table {
namespace {

/// A mission names its chips even when there are none.
std::string rewardText(Money koin, Money gold, bool isMission) {
    // An achievement with koin 0 and gold 5 names only the gold; a mission with the same amounts
    // names 0 chips, then " - ", then the gold.
    std::string amounts = koin > 0 || isMission ? convert_number(koin) + chipName : "";
    if (gold > 0) amounts += (amounts.empty() ? "" : " - ") + convert_number(gold) + goldName;
    return claimSuccessText + amounts;
}

}  // namespace

Profiles::Profiles(Table& ingame) : ingame_(ingame) {
    for (Seat* seat : ingame.seats.listUser) seat->avatar().image().onTap([this, seat] { initCP(*seat); });
    for (const Tab tab : {Tab::achievement, Tab::mission}) {
        // Both entries are made here, so claims_.at() finds them later; it would throw for the
        // info or stat tab.
        claims_.try_emplace(
            tab, ingame.app, ingame, [this](std::string text) -> Node& { return showPopup(std::move(text)); },
            [this, tab] { refreshGoals(tab); });
    }
}

void Profiles::initCP(Seat& seat) {
    seat.notiMark().isVisible = false;
    remove(cpGroup_);
    cpGroup_ = ingame_.localGroup.add<ProfilePanel>(
        ingame_, seat, [this](Tab tab, const net::MissionItem& goal) { claim(tab, goal); });
    // Comes after cpGroup_ is set, since the answer to this request looks for its panel there.
    cpGroup_->select(Tab::info);
}

ProfilePanel* Profiles::panelOf(UserId userId) const {
    return cpGroup_ && cpGroup_->userID == userId ? cpGroup_.get() : nullptr;
}

void Profiles::startListener() {
    ingame_.listen(net::onGetUserInfoDone, [this](ResultCode result, const auto& user, const net::UserInfo& data) {
        ingame_.destroyLoadingFade();
        // An outcome that is not known asked for the balances.
        if (takeLookedUpBalances(ingame_.app, result, user)) return;
        // A late answer about a player whose panel has since been replaced fails the id test and
        // is dropped.
        if (result == ResultCode::SUCCESS && user && panelOf(user->id)) cpGroup_->initInfo(*user, data);
    });
    ingame_.listen(net::onGetUserStatDone, [this](ResultCode, const auto& rows, std::optional<UserId> userId) {
        // The fade goes before the test, so that an answer without rows or user id takes it down
        // too.
        ingame_.destroyLoadingFade();
        if (rows && userId) onGetUserStatDone(*rows, *userId);
    });
    listenToFriends();
    listenToRewards();
}

void Profiles::listenToFriends() {
    ingame_.listen(net::onAddFriendsDone, [this](ResultCode result) {
        ingame_.destroyLoadingFade();
        if (result == ResultCode::SUCCESS) ingame_.notify("ingame.add_friend_successful");
    });
    ingame_.listen(net::onDeleteFriendDone, [this](ResultCode result) {
        ingame_.destroyLoadingFade();
        ingame_.initNotification(unfriendText(result));
    });
}

void Profiles::listenToRewards() {
    // The bound tab is what tells the two answers apart in the shared handler.
    ingame_.listen(net::onGetUserAchievementDone, std::bind_front(&Profiles::onMissionsDone, this, Tab::achievement));
    ingame_.listen(net::onGetDailyMissionDone, std::bind_front(&Profiles::onMissionsDone, this, Tab::mission));
    ingame_.listen(net::onGetAchievementBonusDone, [this](ResultCode result, auto koin, auto gold) {
        onClaimDone(Tab::achievement, result, {.koin = koin, .gold = gold});
    });
    ingame_.listen(net::onGetDailyBonusDone, [this](ResultCode result, std::optional<Money> value) {
        // Gold stays unset here, and onClaimDone reads an unset amount as 0.
        onClaimDone(Tab::mission, result, {.koin = value});
    });

    // Looked up once; the handlers below keep referring to this Seat object.
    Seat& mine = ingame_.seats.mine();
    ingame_.listen(net::onLevelUpDone, [this, &mine] {
        ingame_.effects.showLevelUp(mine, ingame_.seats.occupied(), ingame_.plugin().levelUpPlace());
    });
    ingame_.listen(net::onDailyMissionComplete,
                   [this, &mine] { onProgress("Hoàn thành nhiệm vụ ngày", mine.newMission); });
    ingame_.listen(net::onAchievementUnlock, [this, &mine] { onProgress("Đạt được thành tựu mới", mine.newAch); });
}

// Takes the rows by value because it sorts them in place. The player's own order is saved even
// when no panel is open.
void Profiles::onGetUserStatDone(std::vector<net::UserStatRow> rows, UserId userId) {
    net::sortStatistics(rows);
    if (App& app = ingame_.app; userId == app.player.userId) {
        app.rememberInfo.lobbiesOrder = net::toValue(rows);
        app.saveRememberInfo();
    }
    if (ProfilePanel* panel = panelOf(userId)) panel->initStat(rows);
}

void Profiles::onMissionsDone(Tab tab, ResultCode result, const ProfilePanel::Missions& items) {
    ingame_.destroyLoadingFade();
    // The answer carries no user id. It concerns the player's own goals, so a panel about anyone
    // else must not receive it.
    ProfilePanel* panel = panelOf(ingame_.app.player.userId);
    if (panel && result == ResultCode::SUCCESS) panel->initMissions(tab, items);
}

void Profiles::claim(Tab tab, const net::MissionItem& goal) {
    // A mission's answer names only its chips: what is credited is what the row names, as in the lobby's lists.
    claims_.at(tab).claim(goal.id, {.koin = goal.koin, .gold = goal.gold}, [this, tab, id = goal.id] {
        net::VeltClient& client = ingame_.request();
        tab == Tab::mission ? client.claimDailyQuestBonus(id) : client.claimAchievementBonus(id);
    });
}

void Profiles::onClaimDone(Tab tab, ResultCode result, const PaidAmounts& paid) {
    const bool isPaid = result == ResultCode::SUCCESS;
    const GoalClaims::Answer answer = claims_.at(tab).answered(paid);
    // The reward from the claim goes first; without one, the server's amounts count. With koin 500
    // and no gold in the answer, that gives 500 and 0.
    const Reward reward = answer.reward.value_or(Reward{.koin = paid.koin.value_or(0), .gold = paid.gold.value_or(0)});
    // mayCredit can hold back the credit of a successful claim, but the popup still names the
    // reward. The seat is updated after the credit so that it shows the new balance.
    if (isPaid && answer.mayCredit) {
        reward.creditTo(ingame_.app.player);
        ingame_.updateOwnSeat();
    }
    showPopup(isPaid ? rewardText(reward.koin, reward.gold, tab == Tab::mission)
                     : claimRefusalText(result).value_or(unknownClaimErrorText));
    refreshGoals(tab);
}

void Profiles::refreshGoals(Tab tab) {
    // Forgetting comes first, so the old list is not kept while the new one is on its way. The
    // request goes out even with no panel open.
    if (cpGroup_) cpGroup_->forget(tab);
    requestMissions(ingame_, tab);
}

kavo_popup& Profiles::showPopup(std::string text) {
    auto& popup = ingame_.localGroup.add<kavo_popup>(ingame_.app,
                                                     {.text = std::move(text), .popupType = kavo_popup::Card::small});
    popup.tweenFrom({.alpha = 0, .time = 300});
    return popup;
}

void Profiles::onProgress(const std::string& text, bool& isNew) {
    ingame_.effects.initTopNoti(text);
    // `isNew` refers to a field of the own seat, so the flag outlasts the mark, which initCP hides
    // on a tap.
    ingame_.seats.mine().notiMark().isVisible = isNew = true;
}

}  // namespace vemora::table
