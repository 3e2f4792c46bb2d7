#include "server/rewards/check_in.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/core/calendar.h"
#include "server/core/server.h"
#include "server/social/mail.h"

namespace vemora::server {

struct CheckIn::Milestone {
    std::string_view claimValue;
    std::string_view rewardKey;
    int days;  ///< No more than the month has.
    Money chip;
    Money gold;

    static const Milestone all[5];
};

constexpr CheckIn::Milestone CheckIn::Milestone::all[] = {
    {"2", "login2Day", 2, 20'000, 0},
    {"5", "login5Day", 5, 50'000, 0},
    {"10", "login10Day", 10, 100'000, 1000},
    {"20", "login20Day", 20, 250'000, 2500},
    {"all", "loginAllDay", 31, 1'000'000, 10'000},
};

namespace {

constexpr const char* shelf = "checkIn";
constexpr const char* marked = "1";

bool isSpecial(int day) {
    return day % 7 == 0;
}

Money rewardOf(int day) {
    const int week = (day + 6) / 7;
    return week * (isSpecial(day) ? 25'000 : 5000);
}

std::string monthKey(const LocalTime& time) {
    return fmt::format("{}-{:02}", time.year, time.month);
}

}  // namespace

CheckIn::CheckIn(Server& server) : Module(server) {
    scope_ += server.sessions.loggedIn.connect([this](Account& account) { checkIn(account); });
    on(RequestCode::CURRENT_DAILY_LOGIN, [this](const Request& request) -> Answer { return stateOf(request.account); });
    on(RequestCode::CLAIM_REWARD, net::ClaimType::CONSECUTIVE_LOGIN, &CheckIn::claim);
    amend(RequestCode::PROMOTION_CONFIGURE, &CheckIn::addCalendar);
    amend(RequestCode::GET_USER_MESSAGE_COUNT, &CheckIn::addCount);
}

Value CheckIn::stateOf(const Account& account) const {
    const std::string month = monthKey(LocalTime(server_.now()));
    if (textOf(account.stored(shelf), "month") == month) return account.stored(shelf);
    return Value::object({{"month", month}, {"login_stats", Value::object()}, {"claimed", Value::object()}});
}

bool CheckIn::stamp(Account& account, int day) const {
    Value state = stateOf(account);
    Value logins = state["login_stats"];
    const std::string key = fmt::format("{}-{:02}", textOf(state, "month"), day);
    if (logins.contains(key)) return false;
    account.state[shelf] = state.set("login_stats", logins.set(key, marked));
    return true;
}

void CheckIn::checkIn(Account& account) {
    const LocalTime now(server_.now());
    if (!stamp(account, now.day)) return;
    server_.module<Mail>().put(account, {.title = "Quà báo danh",
                                         .content = fmt::format("Ngày {} tháng {}", now.day, now.month),
                                         .chips = rewardOf(now.day)});
}

ResultCode CheckIn::verdictOn(const Account& account, const Milestone& milestone) const {
    const Value state = stateOf(account);
    if (state["claimed"].contains(milestone.claimValue)) return ResultCode::ALREADY_CLAIMED;
    const int needed = std::min(milestone.days, LocalTime(server_.now()).daysInMonth);
    return std::ssize(state["login_stats"].members()) >= needed ? ResultCode::SUCCESS : ResultCode::INVALID_CLAIM_VALUE;
}

Answer CheckIn::claim(const Request& request) {
    const auto* milestone = std::ranges::find(Milestone::all, request.text("value"), &Milestone::claimValue);
    if (milestone == std::end(Milestone::all)) return ResultCode::INVALID_CLAIM_VALUE;
    const ResultCode verdict = verdictOn(request.account, *milestone);
    if (verdict != ResultCode::SUCCESS) return verdict;

    Value state = stateOf(request.account);
    Value claimed = state["claimed"];
    request.account.state[shelf] = state.set("claimed", claimed.set(milestone->claimValue, marked));
    server_.credit(request.account, ChipType::koin, milestone->chip);
    server_.credit(request.account, ChipType::gold, milestone->gold);
    return {};
}

void CheckIn::addCalendar(const Request&, Value& configuration) {
    const LocalTime now(server_.now());
    Value days = Value::array();
    for (int day = 1; day <= now.daysInMonth; ++day) {
        days.push(Value::object({{"amount", rewardOf(day)}, {"special", isSpecial(day)}}));
    }
    Value rewards = Value::object();
    for (const Milestone& milestone : Milestone::all) {
        rewards.set(milestone.rewardKey, Value::object({{"chip", milestone.chip}, {"gold", milestone.gold}}));
    }
    Value data = configuration["data"];
    data.set("days_login", Value::object({{"days", days}, {"month", now.month}, {"year", now.year}}));
    configuration.set("data", data.set("consecutive_days_login", rewards));
}

void CheckIn::addCount(const Request& request, Value& counts) {
    counts.set("countCons", std::ranges::count_if(Milestone::all, [&](const Milestone& milestone) {
                   return verdictOn(request.account, milestone) == ResultCode::SUCCESS;
               }));
}

}  // namespace vemora::server
