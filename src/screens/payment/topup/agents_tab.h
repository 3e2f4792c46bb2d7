/*
 * Declares the tab that lists agents and hands the chosen one's user id to its owner through a
 * callback.
 */
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "net/payment.h"
#include "screens/payment/topup/topup_tab.h"

namespace vemora::payment {

/// The agents who sell the premium currency.
class AgentsTab : public TopupTab {
public:
    using TransferAction = std::function<void(std::optional<net::UserId> agent)>;

    AgentsTab(const TabHost& host, TransferAction onTransfer);

    void selected() override;

private:
    void onGetDealerConfigureDone(const std::optional<net::DealerConfigRecord>& record);
    void showTable(const std::vector<net::AgentEntry>& agents);
    void addButtons(Group& row, const Box& cell, const net::AgentEntry& agent);

    TransferAction onTransfer_;
    // True once a list has been shown. A locked or missing record leaves it false, and the next
    // selection asks again.
    bool holdsAgents_ = false;
};

}  // namespace vemora::payment
