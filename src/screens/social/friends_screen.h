#pragma once

#include "screens/shared/framed_screen.h"
#include "screens/social/friend_views.h"

namespace vemora::social {

/// The player's friends by name, with the selected one's details, to write to or to remove.
class FriendsScreen : public FramedScreen {
public:
    using FramedScreen::FramedScreen;

    void create() override;
    void overlayBegan() override;
    void overlayEnded() override;

private:
    void fetch() override;
    void received(std::vector<net::FriendEntry> friends);
    void renderFriendList(std::span<const net::FriendEntry> friends);
    void addButtons();
    void showFriendDetails(const net::FriendEntry& entry, FriendRow& row);
    void confirmUnfriend();
    void unfriendAnswered(net::ResultCode result);

    net::FriendEntry selected_;
    Weak<FriendRow> selectedRow_;
    Weak<FriendDetails> details_;
};

}  // namespace vemora::social
