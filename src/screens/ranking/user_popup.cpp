/*
 * Shows a player's profile and game record on two tabs of a dialog. Selecting a tab sends its
 * request and starts the host's wait; the screen that hears the answer ends the wait and calls the
 * matching render method. The record is kept after its first answer, while the profile is asked
 * for at each selection.
 */
#include "screens/ranking/user_popup.h"

#include "base/amounts.h"
#include "kit/dialog_plate.h"
#include "kit/kavo_button.h"
#include "kit/profile_card.h"
#include "kit/statistics_table.h"
#include "net/velt_client.h"

namespace vemora::ranking {
namespace {

constexpr int infoTab = 1;

}  // namespace

UserPopup::UserPopup(App& app, FramedScreen& host, net::UserId userId)
    : Group(app.engine), app_(app), host_(host), userId_(userId) {
    auto& plate = add<DialogPlate>(app, {.onClose = [this] { remove(); }, .closesOnDim = true});
    plate.addTabs({"THÔNG TIN", "CHIẾN TÍCH"}, [this](int tab) { selectTab(tab); });
    content_ = plate.add<Group>();
    selectTab(infoTab);
}

void UserPopup::selectTab(int tab) {
    if (tab == infoTab) {
        app_.client.getUserInfo(userId_);
    } else if (statistics_) {
        // Returns before showLoading(), since no answer will come to end the wait.
        return renderUserStats(*statistics_);
    } else {
        app_.client.getUserStat(userId_);
    }
    host_.showLoading();
}

void UserPopup::renderUserInfo(const net::UserRecord& user, const net::UserInfo& info) {
    content_->clear();
    content_->add<ProfileCard>(app_, {.avatar = {.avatar = user.avatar, .allLevel = info.allLevel},
                                      .displayName = user.displayName,
                                      .wealth = groupThousands(user.gold) + goldName,
                                      .lastLabel = "Giới tính:",
                                      .lastValue = user.gender == Player::female ? "Nữ" : "Nam"});
    // Players get no friend button on their own profile.
    if (userId_ == app_.player.userId) return;
    // The tap uses the friendship as it was drawn, so it does what the label offers.
    addButton(*content_, app_, info.isFriend ? "Xóa bạn" : "Kết bạn", {0, ProfileCard::buttonY},
              [this, isFriend = info.isFriend] { changeFriendship(isFriend); })
        .setRight(ProfileCard::infoBox.right);
}

void UserPopup::renderUserStats(Statistics rows) {
    statistics_ = std::move(rows);
    content_->clear();
    addStatisticsTable(*content_, app_, *statistics_, dialogStatisticsBox);
}

void UserPopup::changeFriendship(bool isFriend) {
    host_.showLoading();
    if (isFriend) {
        app_.client.deleteFriend(userId_);
    } else {
        app_.client.addFriends(userId_);
    }
    // Closes without waiting for the answer, which the screen reports. It comes last because the
    // lines above use the popup's members.
    remove();
}

}  // namespace vemora::ranking
