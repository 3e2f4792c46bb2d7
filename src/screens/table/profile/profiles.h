#pragma once

#include "kit/kavo_popup.h"
#include "screens/shared/claims.h"
#include "screens/table/profile/profile_panel.h"

namespace vemora::table {

/// Opens the profile panel when an avatar is tapped, and hears what concerns it: the answers about players, friends
/// and rewards, and the news of the player's own progress.
class Profiles {
public:
    explicit Profiles(Table& ingame);

    void startListener();

private:
    using Tab = ProfilePanel::Tab;

    void initCP(Seat& seat);
    void listenToFriends();
    void listenToRewards();
    void onGetUserStatDone(std::vector<net::UserStatRow> rows, UserId userId);
    void onMissionsDone(Tab tab, ResultCode result, const ProfilePanel::Missions& items);
    void claim(Tab tab, const net::MissionItem& goal);
    void onClaimDone(Tab tab, ResultCode result, const PaidAmounts& paid);
    /// Asks again for the goals of her panel's tab, which show what the server made of a claim.
    void refreshGoals(Tab tab);
    kavo_popup& showPopup(std::string text);
    void onProgress(const std::string& text, bool& isNew);
    /// Null unless the open panel is about that user.
    ProfilePanel* panelOf(UserId userId) const;

    Table& ingame_;
    Weak<ProfilePanel> cpGroup_;
    /// Outlive the panel, which may close before their answers come.
    std::map<Tab, GoalClaims> claims_;
};

}  // namespace vemora::table
