#pragma once

#include <map>
#include <vector>

#include "app/screen.h"
#include "kit/kavo_loading.h"
#include "net/payment.h"

namespace vemora {
class FullScreenFrame;
}

namespace vemora::payment {

class CardTab;
class ExchangeTab;
class SmsTab;
class TopupTab;
class TransferTab;

/// Where the player adds to the balances, moves them or exchanges them.
class TopupOverlay : public Screen {
public:
    using Screen::Screen;

    void create() override;
    void show(Phase phase) override;
    void hide(Phase phase) override;

private:
    /// Money in play may not be moved away: at a table, and for a while after a tài xỉu bet.
    bool isRestricted() const;
    template <typename Tab, typename... Args>
    Tab& addTab(Args&&... args);
    void addMovingTabs();
    void selectTab(int tab);
    void onGetSMSConfig(const std::map<std::string, std::vector<net::SmsTopupItem>>& lists);

    Loading loading_{*this, app_};
    Weak<FullScreenFrame> frame_;
    std::vector<TopupTab*> tabs_;
    Weak<CardTab> card_;
    Weak<SmsTab> sms_;
    Weak<TransferTab> transfer_;
    Weak<ExchangeTab> exchange_;
};

}  // namespace vemora::payment
