#pragma once

#include <deque>
#include <optional>
#include "base/weak.h"
#include "net/social.h"
#include "screens/shared/framed_screen.h"
#include "screens/shared/money_outcome.h"

#include "net/ticket.h"

namespace vemora::social {

/// The player's mail: a scene among the lobby screens, and an overlay at a table.
class Inbox : public FramedScreen {
public:
    using FramedScreen::FramedScreen;
    void create() override;
    void hide(Phase phase) override;

private:
    struct Claim {
        std::optional<net::ItemId> id;  ///< All rewards at once when left out.
        Money chips = 0;
        net::Ticket ticket;  ///< Of its request.
    };

    void fetch() override;
    bool isOverlay() const;
    void goBack();

    void renderMessages(const std::vector<net::MailMessage>& messages);
    void addButtons(const std::vector<net::MailMessage>& messages);

    void open(const net::MailMessage& message);
    void showOpened(const net::MailMessageDetail& detail);
    void confirmDeleteMessages(const std::vector<net::ItemId>& ids);
    void deleteAnswered(net::ResultCode result);
    void claim(const Claim& claim);
    void claimAnswered(net::ResultCode result);
    std::optional<Claim> answeredClaim();
    void tellUnknown();

    net::MailMessage opened_;
    std::deque<Claim> claims_;  ///< Sent and awaited, oldest first.
    MoneyAction claiming_{app_, *this, [this] { tellUnknown(); }};
    Weak<Node> told_;
};

}  // namespace vemora::social
