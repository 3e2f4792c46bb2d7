/*
 * Binds the reward listeners to the request and notify codes that trigger them, and reads the
 * records those listeners receive. Each binding names its code and then, in the order of the
 * listener's arguments, the parts of the answer that fill them. The check-in record turns two
 * tables of marks into sets of keys, and a mission brings its status into the range of its enum.
 * The bindings are constinit, so they are ready before any dynamic initialisation runs.
 */
#include "net/rewards.h"

#include "net/catalogue.h"

namespace vemora::net {
namespace {

// A table {"2": "1", "all": "0"} gives the set {"2"}. The set is ordered as text: days run by
// date, but a milestone "10" would come before "2".
std::set<std::string> markedKeys(const Reader& table) {
    std::set<std::string> keys;
    for (const auto& [key, mark] : table.value().members()) {
        // Only the text "1" marks a day or a milestone; any other value, the number 1 among them, does not.
        if (mark.isString() && mark.toString() == "1") keys.insert(key);
    }
    return keys;
}

}  // namespace

using namespace catalogue;

constinit decltype(onClaimRewardDone) onClaimRewardDone = on(RequestCode::CLAIM_REWARD, result);
constinit decltype(onGetCurrentDailyLoginDone) onGetCurrentDailyLoginDone =
    on(RequestCode::CURRENT_DAILY_LOGIN, result, payload);
constinit decltype(onGetDailyMissionDone) onGetDailyMissionDone =
    on(RequestCode::GET_DAILY_MISSION, result, field("data"));
constinit decltype(onGetDailyBonusDone) onGetDailyBonusDone = on(RequestCode::GET_DAILY_BONUS, result, field("value"));
constinit decltype(onGetUserAchievementDone) onGetUserAchievementDone =
    on(RequestCode::GET_USER_ACHIEVEMENT, result, field("data"));
constinit decltype(onGetAchievementBonusDone) onGetAchievementBonusDone =
    on(RequestCode::GET_ACHIEVEMENT_BONUS, result, field("koin"), field("gold"));
constinit decltype(onGiftCodeDone) onGiftCodeDone = on(RequestCode::GIFT_CODE, result);
constinit decltype(onLevelUpDone) onLevelUpDone = on(NotifyCode::LEVEL_UP);
constinit decltype(onDailyMissionComplete) onDailyMissionComplete = on(NotifyCode::DAILY_MISSION_COMPLETE);
constinit decltype(onAchievementUnlock) onAchievementUnlock = on(NotifyCode::ACHIEVEMENT_UNLOCK);

void MissionItem::read(const Reader& in) {
    in("id", id);
    in("zoneId", zoneId);
    in("desc", desc);
    in("actual", actual);
    in("target", target);
    in("status", status);
    // A status of 7, say, becomes underWay, so past this line only the three enumerators occur.
    if (status != MissionStatus::claimable && status != MissionStatus::claimed) status = MissionStatus::underWay;
    in("koin", koin);
    in("gold", gold);
    in("value", value);
}

void CheckInState::read(const Reader& in) {
    claimed = markedKeys(in["claimed"]);
    login_stats = markedKeys(in["login_stats"]);
}

}  // namespace vemora::net
