/*
 * Keeps counts of what each account did in each zone and works out experience, levels and rankings
 * from them whenever they are asked for. A finished match reaches `count`, which loads the zone's
 * standing, raises its counts and stores it again in the account's state. The request handlers
 * read the same counts through `standingIn` for one zone or `overallStanding` for the sum. Levels
 * are not stored, so a change to the experience formula applies to old matches as well.
 */
#include "server/account/statistics.h"

#include <algorithm>

#include "server/account/records.h"
#include "server/core/server.h"
#include "server/lobby/zones.h"

namespace vemora::server {
namespace {

using enum AchievementType;

constexpr const char* shelf = "statistics";
// A won match is counted as played too, so it brings 5 + 10 = 15.
constexpr std::int64_t experiencePerMatch = 5, experiencePerWin = 10;
constexpr int highestLevel = 99;
constexpr int leaderboardLength = 20;

/// Each level asks for 20 more than the one before it.
std::int64_t experienceFor(int level) {
    // This is the total since level 0, not the step from the level before: 20 for level 1, 60 for
    // level 2, 120 for level 3.
    return std::int64_t{10} * level * (level + 1);
}

/// A standing is stored as the list of its counts, in the order of AchievementType.
void addStored(Standing& standing, const Value& stored) {
    int type = 0;
    // The position in the list is the type, so reordering the enumerators would give stored counts
    // a new meaning. Counts are added, not assigned, which lets `overallStanding` pour several
    // zones into one standing.
    for (const Value& count : stored.items()) standing.counts[AchievementType{type++}] += count.toInteger().value_or(0);
}

}  // namespace

std::int64_t Standing::count(AchievementType type) const {
    const auto found = counts.find(type);
    return found == counts.end() ? 0 : found->second;
}

std::int64_t Standing::experience() const {
    return count(PLAY) * experiencePerMatch + count(WIN) * experiencePerWin;
}

int Standing::level() const {
    const std::int64_t gathered = experience();
    // Ten matches with four wins give 50 + 40 = 90, which passes 60 but not 120: level 2.
    int level = 0;
    while (level < highestLevel && gathered >= experienceFor(level + 1)) ++level;
    return level;
}

Value Standing::record(AchievementType feat) const {
    Value badges = Value::array();
    for (const auto type : {PLAY, WIN, feat}) badges.push(Value::object({{"type", type}, {"actual", count(type)}}));
    const int reached = level();
    // `exp` and `target` are measured from the start of the current level. With 90 gathered at
    // level 2 they are 90 - 60 = 30 and 120 - 60 = 60.
    return Value::object({
        {"win", count(WIN)},
        {"loss", count(LOSS)},
        {"draw", count(DRAW)},
        {"level", reached},
        {"exp", experience() - experienceFor(reached)},
        {"target", experienceFor(reached + 1) - experienceFor(reached)},
        {"archs", badges},
    });
}

Standing standingIn(const Account& account, int zoneId) {
    Standing standing;
    addStored(standing, account.stored(shelf)[std::to_string(zoneId)]);
    return standing;
}

Standing overallStanding(const Account& account) {
    Standing standing;
    // Counts are summed before the level is worked out, so levels do not simply add up: two zones
    // with 30 experience each are at level 1, together they reach level 2.
    for (const auto& [zone, stored] : account.stored(shelf).members()) addStored(standing, stored);
    return standing;
}

void setStanding(Account& account, int zoneId, const Standing& standing) {
    Value counts = Value::array();
    // The map is sorted, so its last key is the highest type in use. Types skipped below it are
    // written as 0 to keep each position equal to its type; an empty standing gives an empty list.
    const int last = standing.counts.empty() ? -1 : Code(standing.counts.rbegin()->first).value;
    for (int type = 0; type <= last; ++type) counts.push(standing.count(AchievementType{type}));
    account.state[shelf].set(std::to_string(zoneId), counts);
}

Statistics::Statistics(Server& server) : Module(server) {
    scope_ += server.matchFinished.connect([this](const MatchResult& result) { count(result); });

    on(RequestCode::GET_USER_STAT, &Statistics::userStatistics);
    on(RequestCode::TOP_LEVEL_BY_GAME, &Statistics::topOfZone);
    on(RequestCode::TOP_GOLD, [this](const Request& request) {
        return leaderboard(request.account, [](const Account& account) { return account.gold; });
    });
    // Ranking by experience rather than by level also orders players who share a level.
    on(RequestCode::GET_TOP_ALLLEVEL, [this](const Request& request) {
        return leaderboard(request.account,
                           [](const Account& account) { return overallStanding(account).experience(); });
    });
}

void Statistics::count(const MatchResult& result) {
    Standing standing = standingIn(result.account, result.zoneId);
    // Taken before the counts change, to notice a rise. It is the level in this zone, not the
    // overall one.
    const int levelBefore = standing.level();
    ++standing.counts[PLAY];
    ++standing.counts[result.gain > 0 ? WIN : result.gain < 0 ? LOSS : DRAW];
    for (const AchievementType feat : result.feats) ++standing.counts[feat];
    // The standing is stored before the notice goes out, so whoever reads it from then on finds
    // the new level.
    setStanding(result.account, result.zoneId, standing);
    if (standing.level() > levelBefore) server_.notify(result.account, NotifyCode::LEVEL_UP);
}

Answer Statistics::userStatistics(const Request& request) {
    const Account* account = server_.accounts.find(request.number("userId"));
    if (!account) return ResultCode::INVALID_USER;

    Value rows = Value::array();
    for (const Zone& zone : zones()) {
        const Standing standing = standingIn(*account, zone.id);
        if (standing.counts.empty()) continue;
        rows.push(standing.record(zone.feat).set("zoneId", zone.id).set("zoneDesc", zone.title));
    }
    return Value::object({{"data", rows.dump()}, {"userid", account->id}});
}

Answer Statistics::topOfZone(const Request& request) {
    const Zone* zone = findZone(request.number("zone_id"));
    if (!zone) return ResultCode::BAD_REQUEST;
    const auto score = [zone](const Account& account) { return standingIn(account, zone->id).experience(); };
    return leaderboard(request.account, score, zone->id);
}

Answer Statistics::leaderboard(const Account& asker, const Score& score, std::optional<int> zoneId) {
    const auto row = [&](const Account& account, int position) {
        // `findZone` is used unchecked here, so a zone passed in must exist; `topOfZone` makes
        // sure of that.
        const Value standing =
            zoneId ? standingIn(account, *zoneId).record(findZone(*zoneId)->feat) : overallStanding(account).record();
        const bool online = appearsOnline(server_, account);
        return merged(userRecord(account), standing).set("position", position).set("online", online);
    };

    // Equal scores need a multimap. They keep the order of insertion, so the lower id ranks first.
    std::multimap<std::int64_t, const Account*, std::greater<>> ranking;
    for (const Account* account : server_.accounts.all()) ranking.emplace(score(*account), account);

    Value top = Value::array();
    Value own;
    // The loop runs past the 20th place to find the asker, who gets a row of her own even with a
    // score of 0.
    for (int position = 0; const auto& [points, account] : ranking) {
        if (++position <= leaderboardLength && points > 0) top.push(row(*account, position));
        if (account == &asker) own = row(asker, position);
    }
    return Value::object({{"topUsers", top}, {"myPosition", own}});
}

}  // namespace vemora::server
