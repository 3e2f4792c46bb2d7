#pragma once

#include <set>

#include "net/listener.h"

namespace vemora::net {

enum class MissionStatus { underWay = 0, claimable = 1, claimed = 2 };

/// A daily mission or an achievement.
struct MissionItem {
    ItemId id = 0;
    int zoneId = 0;
    std::string desc;
    std::int64_t actual = 0;
    std::int64_t target = 0;  ///< May be 0.
    MissionStatus status = MissionStatus::underWay;
    Money koin = 0;
    Money gold = 0;
    std::optional<Money> value;  ///< Shown in place of `koin`.

    void read(const Reader& in);
};

struct CheckInState {
    std::set<std::string> claimed;      ///< The claim values ("2", "all") of the milestones claimed.
    std::set<std::string> login_stats;  ///< The days ("2027-05-07") with a login.

    void read(const Reader& in);
};

extern const RequestListener<ResultCode> onClaimRewardDone;
extern const RequestListener<ResultCode, CheckInState> onGetCurrentDailyLoginDone;
extern const RequestListener<ResultCode, std::vector<MissionItem>> onGetDailyMissionDone;
/// (result, the reward in chips)
extern const RequestListener<ResultCode, std::optional<Money>> onGetDailyBonusDone;
extern const RequestListener<ResultCode, std::vector<MissionItem>> onGetUserAchievementDone;
/// (result, koin, gold): the two rewards.
extern const RequestListener<ResultCode, std::optional<Money>, std::optional<Money>> onGetAchievementBonusDone;
extern const RequestListener<ResultCode> onGiftCodeDone;

extern const NotificationListener<> onLevelUpDone;
extern const NotificationListener<> onDailyMissionComplete;
extern const NotificationListener<> onAchievementUnlock;

}  // namespace vemora::net
