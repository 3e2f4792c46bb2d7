#pragma once

#include "net/listener.h"

namespace vemora::net {

enum class ZoneStatus { comingSoon = 0, open = 1, maintenance = 2 };

struct GameCategoryRecord {
    int id = 0;
    std::string name;
    ZoneStatus status = ZoneStatus::comingSoon;

    void read(const Reader& in);
    Value toValue() const;
};

struct ZoneRecord {
    int id = 0;
    std::string name;  ///< The lobby name: see gameKeyOf.
    int gameId = 0;
    ZoneStatus status = ZoneStatus::comingSoon;
    std::optional<std::string> releaseDate;
    bool hot = false;
    std::optional<int> level;  ///< A sort key that the lobbies write.
    std::optional<int> win;    ///< A sort key that the lobbies write.

    void read(const Reader& in);
    Value toValue() const;
};

/// A zone's stakes in each currency, in display order.
struct StakeLists {
    std::vector<Money> gold;
    std::vector<Money> koin;

    void read(const Reader& in);
};

extern const RequestListener<ResultCode, std::optional<std::vector<GameCategoryRecord>>> onListGameDone;
extern const RequestListener<ResultCode, std::optional<std::vector<ZoneRecord>>> onListLobbiesDone;
extern const RequestListener<ResultCode> onSubGameDone;
extern const RequestListener<ResultCode> onUnsubGameDone;
extern const RequestListener<ResultCode> onJoinLobbyDone;
extern const RequestListener<ResultCode> onLeaveLobbyDone;
/// (result, listBet, listBetAvailable): all stakes, and those open to the player; whatever the result.
extern const RequestListener<ResultCode, std::optional<StakeLists>, std::optional<StakeLists>> onSubscribeLobbyDone;

}  // namespace vemora::net
