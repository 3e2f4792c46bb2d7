#pragma once

#include "server/core/module.h"

namespace vemora::server {

/// The ways of buying play money: made-up scratch cards, SMS offers, store packages, and their promotion.
class TopUps : public Module {
public:
    explicit TopUps(Server& server);

private:
    Answer redeemCard(const Request& request);
    Answer creditPurchase(const Request& request);
    /// False when this card or purchase has been used before.
    bool spend(const std::string& voucher);
};

}  // namespace vemora::server
