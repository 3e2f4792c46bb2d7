#pragma once

#include "app/screen.h"
#include "kit/kavo_loading.h"
#include "kit/kavo_textfield.h"
#include "net/ids.h"
#include "net/wire/codes.h"
#include "screens/routes.h"

namespace vemora::social {

/// Writes a message to one player, and closes once the outcome has been read.
class Compose : public Screen {
public:
    Compose(App& app, const ComposeParams& params) : Screen(app), friendId_(params.friendId) {}

    void create() override;
    void hide(Phase phase) override;

private:
    kavo_textfield& addField(Group& plate, const char* label, double top, bool isMultiline);
    void hideFields();
    void sendTapped();
    void answered(net::ResultCode result);
    void closeCompose();

    std::optional<net::UserId> friendId_;  ///< None when the overlay was opened without a recipient.
    Weak<kavo_textfield> title_;
    Weak<kavo_textfield> content_;
    Loading loading_{*this, app_};
};

void openCompose(App& app, net::UserId recipient);

}  // namespace vemora::social
