/*
 * Turns the server's answer into a page built anew each time: friends sorted by name in a
 * scrolling list, the details of one beside it, and two buttons. The friend shown is copied to
 * selected_, which the buttons read when they are released, while selectedRow_ and details_ refer
 * weakly to nodes on the page. A successful removal leads back to a reload, and so to a new list.
 */
#include "screens/social/friends_screen.h"

#include "app/services/lobby_services.h"
#include "engine/widgets/scroll_view.h"
#include "net/velt_client.h"
#include "screens/shared/friend_texts.h"
#include "screens/social/compose.h"
#include "screens/social/panel_parts.h"

namespace vemora::social {
namespace {

constexpr double listInset = 10;
constexpr double detailsMargin = 30;

}  // namespace

void FriendsScreen::create() {
    addFrame({.tabs = {"BẠN BÈ"}});
    scope() += app_.client.addRequestListener(net::onGetFriendsDone, [this](auto result, const auto& friends) {
        hideLoading();
        if (result == net::ResultCode::SUCCESS) received(friends);
    });
    scope() +=
        app_.client.addRequestListener(net::onDeleteFriendDone, [this](auto result) { unfriendAnswered(result); });
}

void FriendsScreen::overlayBegan() {
    app_.state<Headlines>().removeHeadMessage();
}

void FriendsScreen::overlayEnded() {
    app_.state<Headlines>().displayHeadMessage();
}

void FriendsScreen::fetch() {
    app_.client.getFriends();
}

void FriendsScreen::received(std::vector<net::FriendEntry> friends) {
    Group& page = frame().page(1);
    // Takes out the old buttons and details along with the list, so a reload does not stack a
    // second set. An empty answer then returns before addButtons, which leaves no button to act on
    // an earlier selected_.
    page.clear();
    if (friends.empty()) return addEmptyNote(page, "Chưa có bạn bè");

    // Friends of equal name keep the order in which the server sent them.
    std::ranges::stable_sort(friends, {}, &net::FriendEntry::displayName);
    renderFriendList(drawnPart(friends));
    addButtons();
    for (Node* part : page.children()) part->tweenFrom({.alpha = 0});
}

void FriendsScreen::renderFriendList(std::span<const net::FriendEntry> friends) {
    const Box& panel = frame().panel();
    auto& list = frame().page(1).add<ScrollView>({.size = {FriendRow::size.width, panel.height() - 2 * listInset},
                                                  .topLeft = {panel.left + listInset, panel.top + listInset}});
    for (int index = 0; const net::FriendEntry& entry : friends) {
        auto& row = list.content().add<FriendRow>(app_, entry);
        row.y = index * FriendRow::pitch;
        // The entry is copied into the handler because the vector behind the span ends with
        // received.
        row.onTap([this, entry, &row] { showFriendDetails(entry, row); });
        if (index++ == 0) showFriendDetails(entry, row);
    }
}

void FriendsScreen::addButtons() {
    addPanelButtons(frame(), app_,
                    {.text = "Nhắn tin",
                     .onRelease =
                         [this] {
                             openCompose(app_, selected_.id);
                             overlayBegan();
                         }},
                    {.text = "Hủy kết bạn", .fontSize = smallFontSize - 5, .onRelease = [this] { confirmUnfriend(); }});
}

void FriendsScreen::showFriendDetails(const net::FriendEntry& entry, FriendRow& row) {
    selected_ = entry;
    // No row is selected before the first call, hence the test.
    if (selectedRow_) selectedRow_->setSelected(false);
    selectedRow_ = row;
    row.setSelected(true);

    Box area = frame().panel();
    // With panel.left at 0 the details begin at 10 + 492 + 30 = 532.
    area.left += listInset + FriendRow::size.width + detailsMargin;
    area.right -= detailsMargin;
    area.top += listInset;
    vemora::remove(details_);
    details_ = frame().page(1).add<FriendDetails>(app_, entry, area);
}

void FriendsScreen::confirmUnfriend() {
    // The id is fixed when the question is asked, so the answer concerns the friend it named.
    confirm("Bạn xác nhận muốn xóa bạn " + detailName(selected_) + " khỏi danh sách?", [this, id = selected_.id] {
        showLoading();
        app_.client.deleteFriend(id);
    });
}

void FriendsScreen::unfriendAnswered(net::ResultCode result) {
    hideLoading();
    tell(unfriendText(result), [this, result] {
        if (result == net::ResultCode::SUCCESS) reload();
    });
}

}  // namespace vemora::social
