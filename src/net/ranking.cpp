/*
 * Fills the leaderboards by game, by gold and by level, which differ in their request code but
 * share one answer type and so one pair of read methods.
 */
#include "net/ranking.h"

#include "net/catalogue.h"

namespace vemora::net {

using namespace catalogue;

constinit decltype(onGetTopLevelByGameDone) onGetTopLevelByGameDone =
    on(RequestCode::TOP_LEVEL_BY_GAME, result, payload);
constinit decltype(onGetTopGoldDone) onGetTopGoldDone = on(RequestCode::TOP_GOLD, result, payload);
constinit decltype(onGetTopLevelDone) onGetTopLevelDone = on(RequestCode::GET_TOP_ALLLEVEL, result, payload);

void LeaderboardRow::read(const Reader& in) {
    in("id", id);
    in("position", position);
    in("online", online);
    in("avatar", avatar);
    in("displayName", displayName);
    in("allLevel", allLevel);
    in("gold", gold);
    in("level", level);
    in("exp", exp);
    in("target", target);
    in("archs", archs);
}

void TopLevelAnswer::read(const Reader& in) {
    in("topUsers", topUsers);
    // Read as a whole row, like those in topUsers.
    in("myPosition", myPosition);
}

}  // namespace vemora::net
