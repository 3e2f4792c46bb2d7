/*
 * Turns the answer about promotions into nested records: a status and its data, then the payment
 * channels, the login milestones and the check-in month, each filled by its own read.
 */
#include "net/promotion.h"

#include "net/catalogue.h"

namespace vemora::net {
namespace {

constexpr std::size_t longestMonth = 31;

}  // namespace

using namespace catalogue;

constinit decltype(onGetPromotionConfigureDone) onGetPromotionConfigureDone =
    on(RequestCode::PROMOTION_CONFIGURE, payload);

void PromotionChannel::read(const Reader& in) {
    in("multiply", multiply);
    in("fromDate", fromDate);
    in("toDate", toDate);
    in("first_multiply", first_multiply);
    in("out_multiply", out_multiply);
    in("out_target", out_target);
}

void MilestoneReward::read(const Reader& in) {
    in("chip", chip);
    in("koin", koin);
    in("gold", gold);
}

void CheckInDay::read(const Reader& in) {
    in("amount", amount);
    in("special", special);
}

void CheckInMonth::read(const Reader& in) {
    in("days", days);
    // Only the excess goes: 40 entries are cut to 31, while 28 stay 28.
    if (days.size() > longestMonth) days.resize(longestMonth);
    // A month of 13 becomes 12 and 0 becomes 1; without a usable value the default of 1 stays.
    in.clamped("month", month, 1, 12);
    in("year", year);
}

void PromotionData::read(const Reader& in) {
    in("card", card);
    in("sms", sms);
    in("iap", iap);
    in("consecutive_days_login", consecutive_days_login);
    in("days_login", days_login);
}

void PromotionConfigRecord::read(const Reader& in) {
    in("status", status);
    in("data", data);
}

}  // namespace vemora::net
