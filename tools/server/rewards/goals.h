#pragma once

#include <span>

#include "server/core/match_result.h"
#include "server/core/module.h"

namespace vemora::server {

/// Something to count in the matches of a zone, and the reward for getting there.
struct Goal {
    static constexpr int anyZone = -1;

    int id;
    int zoneId;
    AchievementType counted;
    int target;
    const char* desc;
    Money koin;
    Money gold = 0;
};

/// A list of goals that advance with play and are claimed once: the daily missions or the achievements.
class Goals : public Module {
public:
    struct Kind {
        std::span<const Goal> goals;
        const char* shelf;
        bool isDaily;  ///< Progress and claims are forgotten at midnight.
        RequestCode listRequest;
        RequestCode claimRequest;
        NotifyCode reachedNotice;
        const char* countField;  ///< Where the message counts say how many rewards wait.
    };
    static const Kind missions;
    static const Kind achievements;

    Goals(Server& server, const Kind& kind);

private:
    enum class Status { underWay = 0, claimable = 1, claimed = 2 };
    struct Progress {
        std::int64_t actual = 0;
        Status status = Status::underWay;
    };

    Progress progressOf(const Account& account, const Goal& goal) const;
    void store(Account& account, const Goal& goal, const Progress& progress) const;

    void advance(const MatchResult& result);
    Answer list(const Request& request);
    Answer claim(const Request& request);
    void addCount(const Request& request, Value& counts);

    const Kind& kind_;
};

}  // namespace vemora::server
