#pragma once

#include "app/screen.h"
#include "net/account.h"

namespace vemora::account {

/// One system message over the whole screen, as a text or as a web page.
class MessageDetail : public Screen {
public:
    MessageDetail(App& app, net::SystemMessageRecord message) : Screen(app), message_(std::move(message)) {}

    void create() override;
    void show(Phase phase) override;
    void hide(Phase phase) override;

private:
    void addText(Group& parent, const Box& panel);
    void addPage(Group& parent, const Box& panel);

    net::SystemMessageRecord message_;
};

}  // namespace vemora::account
