#pragma once

#include "net/social.h"
#include "screens/shared/framed_screen.h"

namespace vemora::social {

/// The player's mail: a scene among the lobby screens, and an overlay at a table.
class Inbox : public FramedScreen {
public:
    using FramedScreen::FramedScreen;
    void create() override;
    void hide(Phase phase) override;

private:
    void fetch() override;
    bool isOverlay() const;
    void goBack();

    void renderMessages(const std::vector<net::MailMessage>& messages);
    void addButtons(const std::vector<net::MailMessage>& messages);

    void open(const net::MailMessage& message);
    void showOpened(const net::MailMessageDetail& detail);
    void confirmDeleteMessages(const std::vector<net::ItemId>& ids);
    void deleteAnswered(net::ResultCode result);
    /// All rewards at once when `message` is null.
    void claim(const net::MailMessage* message);
    void claimAnswered(net::ResultCode result);

    net::MailMessage opened_;
    std::optional<Money> pendingChips_;  // Of the single reward that is being claimed.
};

}  // namespace vemora::social
