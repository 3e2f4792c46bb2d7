#pragma once

#include <optional>

#include "net/account.h"
#include "net/payment.h"
#include "screens/payment/topup/topup_tab.h"
#include "screens/shared/money_outcome.h"

namespace vemora::payment {

/// Sends premium currency to another player.
class TransferTab : public TopupTab {
public:
    explicit TransferTab(const TabHost& host);

    void selected() override;
    void setRules(const net::ConfigData& rules);
    void lookUpRecipient(std::optional<net::UserId> id);

private:
    void recipientEntered();
    void onGetUserInfoDone(net::ResultCode result, const std::optional<net::UserRecord>& user);
    void forgetRecipient();
    void checkRecipientField();
    void amountEntered();
    void askToTransfer();
    void onTransferGoldDone(net::ResultCode result, const std::optional<net::Balances>& balances);

    std::optional<double> rate_;            // The share that arrives; none until the rules have come.
    std::optional<net::UserId> recipient_;  // Confirmed by the server, and shown by the field.
    std::optional<Money> amount_;

    Weak<kavo_textfield> textUserId_;
    Weak<kavo_textfield> textTransferValue_;
    Weak<kavo_textfield> textReasonValue_;
    Weak<Text> recipientLine_;
    Weak<Text> receivedLine_;
    Weak<Text> rulesText_;
    MoneyAction transfer_;
};

}  // namespace vemora::payment
