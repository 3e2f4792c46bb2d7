#pragma once

#include "net/listener.h"

namespace vemora::net {

/// Progress towards one of a player's three medals.
struct BadgeRecord {
    std::optional<std::int64_t> actual;
    int type = 0;  ///< An AchievementType, or a number that is none.

    void read(const Reader& in);
    Value toValue() const;
};

/// A player's record in one game.
struct UserStatRow {
    int zoneId = 0;
    std::string zoneDesc;
    int win = 0;
    int loss = 0;
    int level = 0;
    std::optional<std::vector<BadgeRecord>> archs;

    void read(const Reader& in);
    Value toValue() const;
};

/// Highest level first, then most wins.
void sortStatistics(std::vector<UserStatRow>& rows);

/// (result, rows, whose): both are there whenever the answer has rows, whatever the result.
extern const RequestListener<ResultCode, std::optional<std::vector<UserStatRow>>, std::optional<UserId>>
    onGetUserStatDone;

}  // namespace vemora::net
