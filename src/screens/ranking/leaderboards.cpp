/*
 * Shows one leaderboard at a time, chosen by tab. Selecting a tab either draws the kept answer or
 * leads to a request; its answer comes to a listener registered in create(), is matched to a slot,
 * kept, and drawn if that tab is still selected. The matching depends on fetch() and the listeners
 * using the same listener address as the key to waiting_. The screen also hears the answers about
 * single players and passes them to the open popup when they can belong to it.
 */
#include "screens/ranking/leaderboards.h"

#include <array>

#include "app/remember_info.h"
#include "engine/widgets/scroll_view.h"
#include "net/account.h"
#include "net/reader.h"
#include "net/social.h"
#include "net/velt_client.h"
#include "screens/ranking/board_row.h"
#include "screens/ranking/user_popup.h"
#include "screens/shared/balance_look_up.h"
#include "screens/shared/friend_texts.h"

namespace vemora::ranking {
namespace {

using net::ResultCode;

// A board with a zone shows the levels of that game, and its request names the zone.
struct Board {
    const char* caption;
    std::optional<int> zoneId;
};

// Slots count from 1, so this is boards[0]. Slot 2 has no zone either, so the zone alone cannot
// choose the request.
constexpr int richestSlot = 1;
// The order here is the order of the tabs. Moving an entry changes its slot, and richestSlot must
// follow its own entry.
constexpr std::array<Board, 14> boards{{
    {"TOP ĐẠI GIA", {}},
    {"TOP CAO THỦ", {}},
    {"TOP TLMN", 7},
    {"TOP TLMN SOLO", 25},
    {"TOP PHỎM", 9},
    {"TOP PHỎM SOLO", 26},
    {"TOP SÂM", 16},
    {"TOP SÂM SOLO", 27},
    {"TOP 3 CÂY", 11},
    {"TOP 3 CÂY GÀ", 17},
    {"TOP LIÊNG", 15},
    {"TOP MẬU BINH", 13},
    {"TOP XÓC ĐĨA", 19},
    {"TOP BẦU CUA", 20},
}};

constexpr double ownRowHeight = 129;
constexpr double inset = 6;

/// Sends the board's request, and returns the listener that will hear the answer.
const auto& requestBoard(net::VeltClient& client, int slot) {
    // Slot 3, for example, reads boards[2] and asks for zone 7.
    if (const auto zoneId = boards.at(slot - 1).zoneId) {
        client.getTopLevelByGame(*zoneId);
        return net::onGetTopLevelByGameDone;
    }
    if (slot == richestSlot) {
        client.getTopGold();
        return net::onGetTopGoldDone;
    }
    client.getTopLevel();
    return net::onGetTopLevelDone;
}

}  // namespace

void Leaderboards::create() {
    FullScreenFrame::Options options{.onSelect = [this](int slot) { selectBoard(slot); }};
    for (const Board& board : boards) options.tabs.emplace_back(board.caption);
    addFrame(std::move(options));
    board_ = frame().content().add<Group>();

    // One handler serves all three kinds of answer. The captured pointer picks the queue, so it
    // must be the address that requestBoard() returns for that kind.
    for (const auto* listener : {&net::onGetTopGoldDone, &net::onGetTopLevelDone, &net::onGetTopLevelByGameDone}) {
        scope() += app_.client.addRequestListener(*listener, [this, listener](ResultCode result, const auto& answer) {
            boardAnswered(waiting_[listener], result, answer);
        });
    }
    listenForPlayers();
}

void Leaderboards::fetch() {
    const int slot = frame().selected();
    Requests& requests = waiting_[&requestBoard(app_.client, slot)];
    requests.slots.add(slot);
    requests.latestSlot = slot;
}

// Failed answers are not kept, so selecting such a board again asks again.
void Leaderboards::selectBoard(int slot) {
    if (cache_.contains(slot)) return renderTopList(cache_.at(slot));
    reload();
}

// If slots 3 and 4 were asked for in that order, the first answer goes to slot 3 and is kept there
// unseen when tab 4 is selected; the second goes to slot 4 and is drawn.
void Leaderboards::boardAnswered(Requests& requests, ResultCode result, const net::TopLevelAnswer& answer) {
    hideLoading();
    if (!requests.latestSlot) return;
    // An answer to spare means that one taken for lost did come. The last answer is the last request's in any case.
    const int slot = requests.slots.take().value_or(*requests.latestSlot);
    // Kept before the tab is compared, so that a late answer still serves its own board.
    if (result == ResultCode::SUCCESS) cache_[slot] = answer;
    if (slot != frame().selected()) return;

    if (result == ResultCode::SUCCESS) return renderTopList(answer);
    board_->clear();
    board_->add<Text>({.text = "Chưa có thông tin", .at = listArea().centre(), .color = app_.theme.mainTextColor});
}

Box Leaderboards::listArea() const {
    const Box& panel = frame().panel();
    return {panel.left, panel.top + inset, panel.right, panel.bottom - ownRowHeight};
}

void Leaderboards::renderTopList(const net::TopLevelAnswer& answer) {
    const Box area = listArea();
    // The level column follows the selected tab, not the answer, so renderTopList() must be given
    // the selected board's answer.
    const auto addRow = [&](Group& parent, const net::LeaderboardRow& entry, Vec2 at, bool isOwn) {
        const bool showsLevel = boards.at(frame().selected() - 1).zoneId.has_value();
        parent.add<BoardRow>(app_, entry, BoardRow::Options{at, area.width(), unobstructedWidth(), showsLevel, isOwn})
            .onTap([this, id = isOwn ? app_.player.userId : entry.id] { showUserPopup(id); });
    };

    board_->clear();
    auto& list = board_->add<ScrollView>({.size = area.size(), .topLeft = {area.left, area.top}});
    // Rows are placed by index: the first at 0, the fourth at 3 * 122 = 366.
    for (int index = 0; const net::LeaderboardRow& entry : drawnPart(answer.topUsers)) {
        addRow(list.content(), entry, {0, index++ * BoardRow::pitch}, false);
    }
    // Added to the board and not to the list, so it stays in place while the list scrolls.
    if (answer.myPosition) addRow(*board_, *answer.myPosition, {area.left, area.bottom}, true);
}

void Leaderboards::listenForPlayers() {
    net::VeltClient& client = app_.client;
    scope() += client.addRequestListener(net::onGetUserInfoDone, [this](auto result, auto& user, auto& info) {
        // One that asked only for the balances is not the popup's.
        if (takeLookedUpBalances(app_, result, user)) return;
        hideLoading();
        // By now the popup may be closed or show someone else, so the id must match.
        if (result == ResultCode::SUCCESS && user && popup_ && user->id == popup_->userId()) {
            popup_->renderUserInfo(*user, info);
        }
    });
    scope() += client.addRequestListener(net::onGetUserStatDone, [this](auto result, auto& rows, auto whose) {
        hideLoading();
        // A success without rows counts as an empty record.
        if (result == ResultCode::SUCCESS) statisticsReceived(rows.value_or(UserPopup::Statistics{}), whose);
    });
    scope() += client.addRequestListener(net::onAddFriendsDone, [this](ResultCode result) {
        hideLoading();
        if (result == ResultCode::SUCCESS) tell(app_.dictionary.getString("ingame.add_friend_successful"));
    });
    scope() += client.addRequestListener(net::onDeleteFriendDone, [this](ResultCode result) {
        hideLoading();
        tell(unfriendText(result));
    });
}

// The old popup goes first, so that there is one at a time.
void Leaderboards::showUserPopup(net::UserId userId) {
    vemora::remove(popup_);
    popup_ = frame().add<UserPopup>(app_, *this, userId);
}

void Leaderboards::statisticsReceived(std::vector<net::UserStatRow> rows, std::optional<net::UserId> whose) {
    net::sortStatistics(rows);
    // An answer that names nobody never equals the player's id, so it cannot change the remembered
    // order. The popup below does accept it.
    if (whose == app_.player.userId) {
        app_.rememberInfo.lobbiesOrder = net::toValue(rows);
        app_.saveRememberInfo();
    }
    if (popup_ && (!whose || whose == popup_->userId())) popup_->renderUserStats(std::move(rows));
}

}  // namespace vemora::ranking
