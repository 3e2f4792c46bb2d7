#pragma once

#include <map>

#include "server/core/match_result.h"
#include "server/core/module.h"

namespace vemora::server {

/// What a player has done in one zone, or in all of them.
struct Standing {
    std::map<AchievementType, std::int64_t> counts;

    std::int64_t count(AchievementType type) const;
    /// Every match gives some, a win more.
    std::int64_t experience() const;
    int level() const;
    /// `win`, `loss`, `draw`, `level`, `exp`, `target`, and the badges `archs`, of which the third counts `feat`.
    Value record(AchievementType feat = AchievementType::DRAW) const;
};

Standing standingIn(const Account& account, int zoneId);
Standing overallStanding(const Account& account);
void setStanding(Account& account, int zoneId, const Standing& standing);

/// Counts finished matches, announces new levels, and answers for statistics and leaderboards.
class Statistics : public Module {
public:
    explicit Statistics(Server& server);

private:
    using Score = std::function<std::int64_t(const Account&)>;

    void count(const MatchResult& result);
    Answer userStatistics(const Request& request);
    Answer topOfZone(const Request& request);
    /// Ranks everybody whose score is above 0. Without a zone, the rows show the overall standing.
    Answer leaderboard(const Account& asker, const Score& score, std::optional<int> zoneId = {});
};

}  // namespace vemora::server
