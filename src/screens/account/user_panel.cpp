/*
 * Shows the player's account in two tabs and keeps it in step with the server. Entering the
 * screen, returning to the information tab and the end of an overlay each ask for the user; the
 * answer updates the player and rebuilds the profile column. The statistics follow that answer:
 * they are requested if none are held yet, and otherwise drawn again from statistics_. Choosing an
 * avatar is a separate request, whose answer changes the player on success.
 */
#include "screens/account/user_panel.h"

#include <utility>

#include "app/remember_info.h"
#include "app/services/lobby_services.h"
#include "engine/text.h"
#include "kit/full_screen_frame.h"
#include "kit/statistics_table.h"
#include "net/reader.h"
#include "net/velt_client.h"
#include "screens/account/avatar_grid.h"
#include "screens/account/profile_column.h"
#include "screens/shared/balance_look_up.h"

namespace vemora::account {
namespace {

using net::ResultCode;

constexpr double margin = 14;
constexpr double tableWidth = 928;
constexpr double headingHeight = 72;

// A missing phone or ID-card number becomes "0", so the fields that ProfileUpdate fills from the
// player are not empty.
void refresh(Player& player, const net::UserRecord& user, const net::UserInfo& info) {
    player.displayName = user.displayName;
    player.gender = user.gender;
    player.avatar = user.avatar;
    player.takeBalances(user.gold, user.koin);
    player.mobile = info.mobile.value_or("0");
    player.passport = info.passport.value_or("0");
    player.allLevel = info.allLevel;
}

}  // namespace

void UserPanel::create() {
    frame_ = add<FullScreenFrame>(
        app_, {.tabs = {"THÔNG TIN", "CHỌN AVATAR"}, .onSelect = [this](int tab) { tabChosen(tab); }});
    const Box panel = frame_->panel();
    const Box grid{panel.left + margin, panel.top + margin, panel.right - margin, panel.bottom - margin};
    avatars_ = frame_->page(avatarTab).add<AvatarGrid>(app_, grid,
                                                       [this](const std::string& avatar) { chooseAvatar(avatar); });
    listen();
}

// Any answer of these kinds arrives here, whoever asked, so each handler has to check what it got.
void UserPanel::listen() {
    net::VeltClient& client = app_.client;
    scope() += client.addRequestListener(
        net::onGetUserInfoDone,
        [this](ResultCode result, const auto& user, const auto& info) { userAnswered(result, user, info); });
    scope() += client.addRequestListener(
        net::onGetUserStatDone,
        [this](ResultCode result, const auto& rows, const auto&) { statisticsAnswered(result, rows); });
    scope() +=
        client.addRequestListener(net::onUpdateAvatarDone, [this](ResultCode result) { avatarAnswered(result); });
}

void UserPanel::show(Phase phase) {
    if (phase != Phase::did) return;
    frame_->enter();
    askForUser();
}

void UserPanel::overlayBegan() {
    app_.state<Headlines>().removeHeadMessage();
}

// An overlay may have changed the account on the server, as ProfileUpdate does without touching
// the player, so the user is fetched again. This request does not show the loading sign.
void UserPanel::overlayEnded() {
    app_.state<Headlines>().displayAfterEntering(*this);
    app_.client.getUserInfo(app_.player.userId);
}

void UserPanel::tabChosen(int tab) {
    const int before = std::exchange(tab_, tab);
    // Choosing the tab that is already open asks for nothing; coming back from the avatars does.
    if (tab == informationTab && before != informationTab) askForUser();
}

void UserPanel::askForUser() {
    loading_.show();
    app_.client.getUserInfo(app_.player.userId);
}

void UserPanel::userAnswered(ResultCode result, const std::optional<net::UserRecord>& user, const net::UserInfo& info) {
    loading_.hide();
    // One that asked only for the balances, after a floating game's outcome that the client could not know, gives
    // both; the page is drawn again with them.
    takeLookedUpBalances(app_, result, user);
    // The request names a user, so an answer about somebody else must not overwrite this player.
    if (result != ResultCode::SUCCESS || !user || user->id != app_.player.userId) return;
    refresh(app_.player, *user, info);
    avatars_->markCurrent(app_.player.avatar);

    const Box panel = frame_->panel();
    Group& page = frame_->page(informationTab);
    // The statistics table is on this page as well and goes with the rest, so both paths below
    // lead to drawing it again.
    page.clear();
    // Close to the middle of the space left of the table. In a panel from 0 to 1200 the table
    // starts at 258 and the column is centred at 132.5.
    page.add<ProfileColumn>(app_, Vec2{(panel.left + panel.right - tableWidth) / 2 - margin / 4, panel.top});

    // rows is taken by value, so statisticsAnswered can move its copy back into statistics_.
    if (statistics_) return statisticsAnswered(ResultCode::SUCCESS, statistics_);
    loading_.show();
    app_.client.getUserStat(app_.player.userId);
}

// Rows that came are sorted and their order is saved before the result is looked at. SUCCESS
// without rows is stored as an empty list, which counts as answered and draws the "no games yet"
// line. After a failure statistics_ stays as it was, so if it was unset, the next user answer asks
// again.
void UserPanel::statisticsAnswered(ResultCode result, std::optional<Statistics> rows) {
    loading_.hide();
    if (rows) {
        net::sortStatistics(*rows);
        app_.rememberInfo.lobbiesOrder = net::toValue(*rows);
        app_.saveRememberInfo();
    }
    if (result != ResultCode::SUCCESS) return;
    statistics_ = std::move(rows).value_or(Statistics());
    drawStatistics();
}

void UserPanel::drawStatistics() {
    // The old group is removed first, so that a second drawing does not lie over it.
    vemora::remove(table_);
    table_ = frame_->page(informationTab).add<Group>();

    const Box panel = frame_->panel();
    const Box area{panel.right - margin - tableWidth, panel.top + headingHeight, panel.right - margin,
                   panel.bottom - margin};
    const auto addLine = [&](std::string text, double y) {
        table_->add<Text>(
            {.text = std::move(text), .font = fontStyleBold, .size = smallFontSize, .at = {area.centre().x, y}});
    };
    addLine("CHIẾN TÍCH", panel.top + headingHeight / 2 + 6);
    addStatisticsTable(*table_, app_, *statistics_, area, StatisticsStyle::userPanel);
    if (statistics_->empty()) addLine("Chưa có lịch sử chơi", area.centre().y);
}

void UserPanel::chooseAvatar(const std::string& avatar) {
    // The answer carries a result but no avatar, so the choice is kept here until avatarAnswered
    // needs it.
    avatarBeingSet_ = avatar;
    loading_.show();
    app_.client.updateAvatar(avatar);
}

void UserPanel::avatarAnswered(ResultCode result) {
    loading_.hide();
    if (result != ResultCode::SUCCESS || !avatarBeingSet_) return;
    app_.player.avatar = *avatarBeingSet_;
    avatars_->markCurrent(app_.player.avatar);
}

}  // namespace vemora::account
