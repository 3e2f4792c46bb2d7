/*
 * Shows a player's profile in a dialog with tabs. Choosing a tab clears the content, then draws
 * from data kept earlier or asks the server for it. The init methods draw an answer and store it,
 * so returning to a tab needs no second request. The panel reads the seat while it is open, for
 * the picture and for the marks of new achievements and missions.
 */
#include "screens/table/profile/profile_panel.h"

#include <algorithm>

#include "base/amounts.h"
#include "engine/widgets/scroll_view.h"
#include "kit/badges.h"
#include "kit/dialog_plate.h"
#include "kit/experience_bar.h"
#include "kit/profile_card.h"
#include "kit/progress_row.h"
#include "kit/statistics_table.h"
#include "kit/tab_strip.h"
#include "kit/zone_icon.h"

namespace vemora::table {
namespace {

constexpr Size experienceBarSize{170, 42};
constexpr double badgeSize = 45;

// A tab's index is cast to ProfilePanel::Tab, so the captions must keep the order of that enum.
// Another player's panel stops after the first two.
std::vector<std::string> captionsFor(const Seat& seat) {
    if (!seat.isMine()) return {"THÔNG TIN", "CHIẾN TÍCH"};
    return {"THÔNG TIN", "CHIẾN TÍCH", "THÀNH TỰU", "NHIỆM VỤ"};
}

Avatar::Options avatarOf(App& app, const Seat& seat, const net::UserRecord& info, int allLevel) {
    // The seat may have changed hands while the panel is open. Its picture is used only if it
    // still belongs to the user in the answer; otherwise the answer's own picture is shown,
    // without a social one.
    const bool isSeated = seat.userID == info.id;
    const bool hasFBAvatar = isSeated && seat.avatar().showsSocialPicture();
    // In the player's own seat, a missing id falls back to the one in the app's player data.
    return {.avatar = isSeated ? seat.user.avatar : info.avatar,
            .fID = hasFBAvatar ? seat.user.faceBookId.value_or(seat.isMine() ? app.player.fID : "") : "",
            .allLevel = allLevel};
}

ProgressRow::State stateOf(const net::MissionItem& item, ProfilePanel::Tab tab) {
    if (item.status == net::MissionStatus::claimable) return ProgressRow::State::claimable;
    // A claimed mission is ticked, but a claimed achievement is shown as under way.
    const bool isTicked = item.status == net::MissionStatus::claimed && tab == ProfilePanel::Tab::mission;
    return isTicked ? ProgressRow::State::done : ProgressRow::State::underWay;
}

}  // namespace

void requestMissions(Table& ingame, ProfilePanel::Tab tab) {
    // Any tab other than the missions asks for the achievements.
    tab == ProfilePanel::Tab::mission ? ingame.request().getDailyMission() : ingame.request().getUserAchievement();
}

// The user's id is fixed here, with 0 for an empty seat, so later requests stay with the same user
// even if the seat changes.
ProfilePanel::ProfilePanel(Table& ingame, Seat& seat, Claim claim)
    : Group(ingame.engine()),
      userID(seat.userID.value_or(0)),
      ingame_(ingame),
      seat_(seat),
      claim_(std::move(claim)),
      plate_(add<DialogPlate>(ingame.app, {.onClose = [this] { remove(); }, .closesOnDim = true})),
      tabs_(plate_.addTabs(captionsFor(seat), [this](int tab) { select(static_cast<Tab>(tab)); })) {}

void ProfilePanel::select(Tab tab) {
    // Leaves the dialog empty until an answer arrives when nothing is stored for the tab.
    vemora::remove(content_);
    updateMarks();
    if (tab == Tab::info) {
        info_ ? initInfo(info_->first, info_->second) : ingame_.request().getUserInfo(userID);
    } else if (tab == Tab::stat) {
        stat_ ? initStat(*stat_) : ingame_.request().getUserStat(userID);
    } else {
        missions_.contains(tab) ? initMissions(tab, missions_[tab]) : requestMissions(ingame_, tab);
    }
}

void ProfilePanel::initInfo(const net::UserRecord& info, const net::UserInfo& data) {
    App& app = ingame_.app;
    // The balance shown follows the table's currency, as does the name put after it.
    const Money balance = ingame_.chipType == ChipType::koin ? info.koin : info.gold;
    Group& content = newContent();
    const auto& card =
        content.add<ProfileCard>(app, {.avatar = avatarOf(app, seat_, info, data.allLevel),
                                       .displayName = info.displayName,
                                       .wealth = groupThousands(balance) + currencyName(ingame_.chipType),
                                       .lastLabel = "Cấp độ:",
                                       .lastValue = data.level ? std::to_string(*data.level) : ""});

    // The bar and the badges line up with the level's text. The bar is placed by its centre, so
    // half its width is added to put its left edge 15 units right of the text. Missing experience
    // or target counts as 0.
    const Box& level = card.lastValue();
    content.add<ExperienceBar>(app, {.percent = 100 * progressRatio(data.exp.value_or(0), data.target.value_or(0)),
                                     .size = experienceBarSize,
                                     .at = {level.right + 15 + experienceBarSize.width / 2, level.centre().y}});
    if (data.archs)
        addBadges(content, app, *data.archs, {ProfileCard::infoBox.right - 92, level.centre().y}, badgeSize);
    addProfileButtons(content, info.id, data.isFriend);
    // On a redraw the arguments refer into `info_` itself; building a new pair first copies them
    // before the old one is overwritten.
    info_ = std::pair(info, data);
}

void ProfilePanel::addProfileButtons(Group& content, UserId id, bool isFriend) {
    App& app = ingame_.app;
    // Makes a button's action from a request that takes one user id. The action closes the panel
    // and sends the request.
    const auto sending = [this, id](void (net::Requests::*request)(UserId)) {
        return [this, id, request] {
            remove();
            (ingame_.request().*request)(id);
        };
    };
    auto& handOver =
        addButton(content, app, "Đổi chủ phòng", {ProfileCard::infoBox.centre().x, ProfileCard::buttonY}, {});
    // Players cannot hand the room to themselves or befriend themselves: the first button stays
    // faded and without an action, and the second is not made.
    if (id == app.player.userId) {
        handOver.alpha = 0.3;
        return;
    }
    handOver.onRelease = sending(&net::Requests::changeOwner);
    addButton(content, app, isFriend ? "Xóa bạn" : "Kết bạn", {0, ProfileCard::buttonY},
              sending(isFriend ? &net::Requests::deleteFriend : &net::Requests::addFriends))
        .setRight(ProfileCard::infoBox.right);
}

void ProfilePanel::initStat(const std::vector<net::UserStatRow>& rows) {
    addStatisticsTable(newContent(), ingame_.app, rows, dialogStatisticsBox);
    stat_ = rows;
}

// Takes the list by value, because a redraw passes the stored entry, which is replaced at the end.
// Showing the list counts as having seen it, so the seat's flag for this tab is cleared before the
// marks are updated.
void ProfilePanel::initMissions(Tab tab, Missions items) {
    (tab == Tab::mission ? seat_.newMission : seat_.newAch) = false;
    updateMarks();
    if (tab == Tab::achievement) {
        // The furthest progress comes first, and items with equal progress keep the order they
        // came in. Missions are not sorted.
        std::ranges::stable_sort(items, std::greater(),
                                 [](const auto& item) { return progressRatio(item.actual, item.target); });
    }

    const Box& card = plate_.card();
    // Leaves 30 units on each side, 100 above for the tabs and 20 below.
    const Size size{card.width() - 60, card.height() - 120};
    auto& list = newContent().add<ScrollView>({.size = size, .topLeft = {card.left + 30, card.top + 100}});
    int index = 0;
    for (const net::MissionItem& item : items) {
        const ProgressRow::State state = stateOf(item, tab);
        // `value`, where present, takes precedence over `koin` as the reward. The action copies
        // the item, since the list is moved away once the rows are built, and it calls the claim
        // only for a row that was claimable when drawn.
        list.content().add<ProgressRow>(ingame_.app, {.index = index++,
                                                      .width = size.width,
                                                      .layout = ProgressRow::compact,
                                                      .icon = zoneIcon(ingame_.app, item.zoneId),
                                                      .desc = item.desc,
                                                      .actual = item.actual,
                                                      .target = item.target,
                                                      .koin = item.value.value_or(item.koin),
                                                      .gold = item.gold,
                                                      .state = state,
                                                      .underWayText = "Đang thực hiện",
                                                      .onRelease = [this, tab, state, item] {
                                                          if (state == ProgressRow::State::claimable) claim_(tab, item);
                                                      }});
    }
    // Stored after the loop, which still reads the items, and in sorted order.
    missions_[tab] = std::move(items);
}

void ProfilePanel::updateMarks() {
    tabs_.setMarked(static_cast<int>(Tab::achievement), seat_.newAch);
    tabs_.setMarked(static_cast<int>(Tab::mission), seat_.newMission);
}

Group& ProfilePanel::newContent() {
    // Removing the old content here too lets a fresh answer replace what is shown instead of lying
    // on top of it.
    vemora::remove(content_);
    content_ = plate_.add<Group>();
    return *content_;
}

}  // namespace vemora::table
