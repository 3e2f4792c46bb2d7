/*
 * Rebuilds the promotion state from one server record: a top-up channel runs if its multiplier
 * exceeds 1 and checkTime accepts its dates.
 */
#include "screens/lobby/services/promotion_state.h"

#include "app/services/promotions.h"
#include "kit/date_range.h"

namespace vemora::lobby {

void applyPromotionConfiguration(Promotions& state, const net::PromotionConfigRecord& record, const Clock& clock) {
    state.first_multiply = 1;
    // Any other status resets first_multiply alone; the promotion table and the reward tables keep
    // their former contents.
    if (record.status != 0) return;

    const net::PromotionData data = record.data.value_or(net::PromotionData{});
    if (data.iap && data.iap->multiply) state.first_multiply = data.iap->first_multiply;
    if (data.consecutive_days_login) state.consecutive_days_login = data.consecutive_days_login;
    if (data.days_login) state.daily_login = data.days_login;

    // Emptied first, so that a channel which has stopped running does not keep its old multiplier.
    PromotionTable& table = state.promotionTable = {};
    const auto apply = [&](const auto& channel, bool& isRunning, double& multiply, double& multiplyCase) {
        // A missing multiplier counts as 1, which is no promotion.
        if (!channel || channel->multiply.value_or(1) <= 1) return;
        if (!checkTime(clock, channel->fromDate, channel->toDate)) return;
        table.isPromotion = isRunning = true;
        multiply = multiplyCase = *channel->multiply;
    };
    apply(data.card, table.cardPromotion, table.cardMultiply, table.cardMultiplyCase);
    apply(data.sms, table.smsPromotion, table.smsMultiply, table.smsMultiplyCase);
    apply(data.iap, table.iapPromotion, table.iapMultiply, table.iapMultiplyCase);
}

}  // namespace vemora::lobby
