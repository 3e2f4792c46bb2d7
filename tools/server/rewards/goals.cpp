#include "server/rewards/goals.h"

#include <algorithm>

#include "server/core/server.h"

namespace vemora::server {
namespace {

std::int64_t stepsTowards(const Goal& goal, const MatchResult& result) {
    if (goal.zoneId != Goal::anyZone && goal.zoneId != result.zoneId) return 0;
    switch (goal.counted) {
        case AchievementType::PLAY: return 1;
        case AchievementType::WIN: return result.gain > 0 ? 1 : 0;
        default: return std::ranges::count(result.feats, goal.counted);
    }
}

}  // namespace

Goals::Goals(Server& server, const Kind& kind) : Module(server), kind_(kind) {
    scope_ += server.matchFinished.connect([this](const MatchResult& result) { advance(result); });
    on(kind.listRequest, &Goals::list);
    on(kind.claimRequest, &Goals::claim);
    amend(RequestCode::GET_USER_MESSAGE_COUNT, &Goals::addCount);
}

Goals::Progress Goals::progressOf(const Account& account, const Goal& goal) const {
    const Value& stored = account.stored(kind_.shelf)[std::to_string(goal.id)];
    if (kind_.isDaily && numberOf(stored, "day") != server_.today()) return {};
    return {numberOf(stored, "actual"), static_cast<Status>(numberOf(stored, "status"))};
}

void Goals::store(Account& account, const Goal& goal, const Progress& progress) const {
    account.state[kind_.shelf].set(
        std::to_string(goal.id),
        Value::object({{"day", server_.today()}, {"actual", progress.actual}, {"status", progress.status}}));
}

void Goals::advance(const MatchResult& result) {
    if (result.account.isBot) return;
    for (const Goal& goal : kind_.goals) {
        Progress progress = progressOf(result.account, goal);
        const std::int64_t steps = stepsTowards(goal, result);
        if (steps == 0 || progress.status != Status::underWay) continue;

        progress.actual += steps;
        if (progress.actual >= goal.target) {
            progress.status = Status::claimable;
            server_.notify(result.account, kind_.reachedNotice);
        }
        store(result.account, goal, progress);
    }
}

Answer Goals::list(const Request& request) {
    Value items = Value::array();
    for (const Goal& goal : kind_.goals) {
        const Progress progress = progressOf(request.account, goal);
        Value item = Value::object({{"id", goal.id},
                                    {"zoneId", goal.zoneId},
                                    {"desc", goal.desc},
                                    {"actual", progress.actual},
                                    {"target", goal.target},
                                    {"status", progress.status},
                                    {"koin", goal.koin},
                                    {"gold", goal.gold}});
        if (kind_.isDaily) item.set("value", goal.koin);
        items.push(std::move(item));
    }
    return Value::object({{"data", items}});
}

Answer Goals::claim(const Request& request) {
    const auto goal = std::ranges::find(kind_.goals, request.number("id"), &Goal::id);
    if (goal == kind_.goals.end()) return ResultCode::INVALID_CLAIM_VALUE;
    const Progress progress = progressOf(request.account, *goal);
    if (progress.status == Status::claimed) return ResultCode::ALREADY_CLAIMED;
    if (progress.status != Status::claimable) return ResultCode::INVALID_CLAIM_VALUE;

    store(request.account, *goal, {progress.actual, Status::claimed});
    server_.credit(request.account, ChipType::koin, goal->koin);
    server_.credit(request.account, ChipType::gold, goal->gold);
    if (kind_.isDaily) return Value::object({{"value", goal->koin}});
    return Value::object({{"koin", goal->koin}, {"gold", goal->gold}});
}

void Goals::addCount(const Request& request, Value& counts) {
    counts.set(kind_.countField, std::ranges::count_if(kind_.goals, [&](const Goal& goal) {
                   return progressOf(request.account, goal).status == Status::claimable;
               }));
}

}  // namespace vemora::server
