#pragma once

#include <vector>

#include "server/core/account.h"

namespace vemora::server {

/// How one match or round went for one player: what statistics, missions and achievements count.
struct MatchResult {
    Account& account;
    int zoneId = 0;
    ChipType currency = ChipType::koin;
    Money gain = 0;                      ///< Above 0 a win, below 0 a loss, 0 a draw.
    std::vector<AchievementType> feats;  ///< Beyond playing, winning, losing and drawing.
};

}  // namespace vemora::server
