#pragma once

#include <optional>

#include "net/promotion.h"

namespace vemora {

struct PromotionTable {
    bool isPromotion = false;  ///< At least one channel runs a promotion now.
    bool cardPromotion = false;
    bool smsPromotion = false;
    bool iapPromotion = false;
    // As configured.
    double cardMultiply = 1;
    double smsMultiply = 1;
    double iapMultiply = 1;
    // To apply and show.
    double cardMultiplyCase = 1;
    double smsMultiplyCase = 1;
    double iapMultiplyCase = 1;
};

/// What the lobby made of the last promotion configuration, for payment and rewards: `app.state<Promotions>()`.
struct Promotions {
    PromotionTable promotionTable;
    std::optional<double> first_multiply;
    std::optional<net::MilestoneRewards> consecutive_days_login;
    std::optional<net::CheckInMonth> daily_login;
};

}  // namespace vemora
