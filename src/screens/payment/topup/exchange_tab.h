#pragma once

#include <optional>

#include "net/payment.h"
#include "screens/payment/topup/topup_tab.h"
#include "screens/shared/money_outcome.h"

namespace vemora::payment {

/// Exchanges premium currency for chips.
class ExchangeTab : public TopupTab {
public:
    explicit ExchangeTab(const TabHost& host);

    void selected() override;
    void setRate(const net::ConfigData& config);

private:
    void amountTyped();
    void sliderMoved(int percent);
    void setAmount(Money amount);
    void askToExchange();
    void onConvertGoldToCoinDone(net::ResultCode result, const std::optional<net::Balances>& balances);

    std::optional<double> rate_;  // Chips for one unit; none until the server has told it.
    Money minimum_ = 0;
    std::optional<Money> amount_;

    Weak<kavo_textfield> textExchange_;
    Weak<Text> chipsLine_;
    Weak<Text> rateLine_;
    MoneyAction exchange_;
};

}  // namespace vemora::payment
