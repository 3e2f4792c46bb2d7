#pragma once

#include <vector>

#include "net/payment.h"
#include "screens/payment/topup/topup_tab.h"
#include "screens/shared/money_outcome.h"

namespace vemora::payment {

/// Top-up by scratch card: the providers, the form and the table of rates.
class CardTab : public TopupTab {
public:
    explicit CardTab(const TabHost& host);

    /// The page is empty until then. Only the first call counts.
    void buildCardPage();

private:
    void submit();
    void onCardTopupDone(net::ResultCode result, bool isReadable);
    void showRates(const std::vector<net::ExchangeItem>& items);

    std::size_t provider_ = 0;
    Weak<kavo_textfield> textCode_;
    Weak<kavo_textfield> textSeries_;
    Weak<Group> rates_;
    MoneyAction topup_;
};

}  // namespace vemora::payment
