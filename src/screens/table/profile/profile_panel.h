#pragma once

#include <functional>

#include "net/account.h"
#include "net/rewards.h"
#include "screens/table/table.h"

namespace vemora {
class DialogPlate;
class TabStrip;
}  // namespace vemora

namespace vemora::table {

/// The dialog about the player on a seat. A tab asks the server when it is first shown, and keeps the answer until
/// the panel closes.
class ProfilePanel : public Group {
public:
    using Missions = std::vector<net::MissionItem>;
    enum class Tab { info = 1, stat, achievement, mission };

    /// `claim` sends the claim of a goal in the list of `tab`.
    using Claim = std::function<void(Tab tab, const net::MissionItem& goal)>;

    ProfilePanel(Table& ingame, Seat& seat, Claim claim);

    const UserId userID;  ///< Whom it is about, even after that player has left the seat.

    /// Draws the tab, or asks the server for it.
    void select(Tab tab);

    // Each keeps an answer and draws it in place of what is on show.
    void initInfo(const net::UserRecord& info, const net::UserInfo& data);
    void initStat(const std::vector<net::UserStatRow>& rows);
    /// `tab` is `achievement` or `mission`.
    void initMissions(Tab tab, Missions items);

    /// After a claim: the list that is kept no longer holds.
    void forget(Tab tab) { missions_.erase(tab); }

private:
    void addProfileButtons(Group& content, UserId id, bool isFriend);
    void updateMarks();
    Group& newContent();

    Table& ingame_;
    Seat& seat_;
    Claim claim_;
    DialogPlate& plate_;
    TabStrip& tabs_;
    Weak<Group> content_;

    std::optional<std::pair<net::UserRecord, net::UserInfo>> info_;
    std::optional<std::vector<net::UserStatRow>> stat_;
    std::map<Tab, Missions> missions_;
};

/// Asks for the player's own achievements or daily missions.
void requestMissions(Table& ingame, ProfilePanel::Tab tab);

}  // namespace vemora::table
