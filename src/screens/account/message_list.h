#pragma once

#include <optional>
#include <vector>

#include "app/screen.h"
#include "kit/kavo_loading.h"
#include "net/account.h"

namespace vemora {
class FullScreenFrame;
class ScrollView;
}  // namespace vemora

namespace vemora::account {

/// The messages that the server keeps for everybody: events, notices and the rules of the games.
class MessageList : public Screen {
public:
    using Screen::Screen;

    void create() override;
    void show(Phase phase) override;

private:
    using Messages = std::vector<net::SystemMessageRecord>;

    void goBack();
    void ask(int tab);
    void answered(net::ResultCode result, const std::optional<Messages>& messages);
    void addRow(Group& row, const net::SystemMessageRecord& message, double width);
    void slideIn(Group& rows);

    Loading loading_{*this, app_};
    Weak<FullScreenFrame> frame_;
    Weak<ScrollView> list_;
    int shownTab_ = 1;
};

}  // namespace vemora::account
