#pragma once

#include <deque>
#include <vector>

#include "app/screen.h"
#include "kit/kavo_loading.h"
#include "kit/kavo_popup.h"
#include "net/payment.h"
#include "screens/payment/cashout/reward_pack.h"
#include "screens/shared/money_outcome.h"

namespace vemora {
class FullScreenFrame;
}

namespace vemora::payment {

class BalanceBox;

/// Redeems the premium currency for prizes, and lists earlier redemptions.
class CashoutScene : public Screen {
public:
    using Screen::Screen;

    void create() override;
    void show(Phase phase) override;

private:
    // The catalogue.
    void onGetConfigDone(const net::ConfigData& data, net::ConfigType type);
    void showCatalogue(std::vector<net::RewardItem> prizes);
    void fetchPackAgain();
    /// A share of 1 or more takes the bar away.
    void showPackProgress(double done);
    /// The pack could not be downloaded or unpacked: says so where the prizes would be, and offers to try again.
    void showPackFailure();

    // cashout_redeeming.cpp
    void askToRedeem(const net::RewardItem& prize);
    void redeem(const net::RewardItem& prize);
    void onCashOutDone(net::ResultCode result, const std::optional<net::CashOutAnswer>& answer);
    /// The server may have paid the prize out: the balance and the history say.
    void onOutcomeUnknown();
    /// As onOutcomeUnknown, also where the answer did not come.
    void onNoAnswer();
    void dropLostRequests(Money paid);
    void announce(const net::CashOutAnswer& answer);
    void announceDelivery();
    void tell(std::string text, kavo_popup::Card card, std::function<void()> onClosed = {});

    Loading loading_{*this, app_};
    RewardPack pack_{app_};
    Handle download_;
    bool hasFetchedAgain_ = false;

    Money minimumBalance_ = 0;               // What must remain after a redemption.
    std::deque<net::RewardItem> requested_;  // Unanswered, oldest first: the server answers in order.
    net::RewardItem answered_;               // The prize that the latest answer is about.
    /// Issuing a card can be slow. The wait ends at all only so that a silent server cannot lock the player in.
    static constexpr double longestWait = 60'000;
    MoneyAction cashOut_{app_, *this, [this] { onNoAnswer(); }, longestWait};

    Weak<FullScreenFrame> frame_;
    Weak<BalanceBox> balance_;
    Weak<Node> catalogue_;
    Weak<Node> packProgress_;
    Weak<Node> packFailure_;
    int shownPercent_ = -1;
};

}  // namespace vemora::payment
