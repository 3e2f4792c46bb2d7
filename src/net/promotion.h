#pragma once

#include <map>

#include "net/listener.h"

namespace vemora::net {

struct PromotionChannel {
    std::optional<double> multiply;
    std::string fromDate;  ///< Local time: "2027/01/31 23:59".
    std::string toDate;
    std::optional<double> first_multiply;
    std::optional<double> out_multiply;
    std::optional<double> out_target;

    void read(const Reader& in);
};

struct MilestoneReward {
    std::optional<Money> chip;  ///< What a claim credits.
    std::optional<Money> koin;  ///< What the reward popup shows.
    std::optional<Money> gold;

    void read(const Reader& in);
};

struct CheckInDay {
    Money amount = 0;
    bool special = false;

    void read(const Reader& in);
};

struct CheckInMonth {
    std::vector<CheckInDay> days;  ///< The first is day 1; at most 31.
    int month = 1;
    int year = 0;

    void read(const Reader& in);
};

/// Keyed "login2Day", "login5Day" and so on.
using MilestoneRewards = std::map<std::string, MilestoneReward>;

struct PromotionData {
    std::optional<PromotionChannel> card;
    std::optional<PromotionChannel> sms;
    std::optional<PromotionChannel> iap;
    std::optional<MilestoneRewards> consecutive_days_login;
    std::optional<CheckInMonth> days_login;

    void read(const Reader& in);
};

struct PromotionConfigRecord {
    std::optional<int> status;  ///< 0 when the configuration is valid.
    std::optional<PromotionData> data;

    void read(const Reader& in);
};

extern const RequestListener<PromotionConfigRecord> onGetPromotionConfigureDone;

}  // namespace vemora::net
