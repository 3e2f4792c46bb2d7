/*
 * Declares the one answer shape that the three leaderboard listeners share.
 */
#pragma once

#include "net/listener.h"
#include "net/statistics.h"

namespace vemora::net {

// A key that the answer leaves out keeps its default, so a 0 may also mean that nothing came.
struct LeaderboardRow {
    UserId id = 0;
    int position = 0;
    bool online = false;
    std::string avatar;
    std::string displayName;
    int allLevel = 0;
    Money gold = 0;
    int level = 0;
    // In 64 bits, since an int field is clamped to maxInt when read.
    std::int64_t exp = 0;
    std::int64_t target = 0;  ///< May be 0.
    std::vector<BadgeRecord> archs;

    void read(const Reader& in);
};

struct TopLevelAnswer {
    std::vector<LeaderboardRow> topUsers;  ///< Best first.
    std::optional<LeaderboardRow> myPosition;

    void read(const Reader& in);
};

extern const RequestListener<ResultCode, TopLevelAnswer> onGetTopLevelByGameDone;
extern const RequestListener<ResultCode, TopLevelAnswer> onGetTopGoldDone;
extern const RequestListener<ResultCode, TopLevelAnswer> onGetTopLevelDone;

}  // namespace vemora::net
