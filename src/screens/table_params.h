#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/room_records.h"
#include "net/zones.h"
#include "screens/routes.h"

namespace vemora {

struct TableChooserParams {
    std::string title;          ///< "game_" and the zone id. Handed on to the table and back; nothing shows it.
    std::optional<int> zoneId;  ///< Without it the chooser takes the parameters of its last visit.
    std::string lobbyName;      ///< A game key or a SOLO lobby name.
    std::optional<net::StakeLists> listBet;
    std::optional<net::StakeLists> listBetAvailable;
    std::optional<ChipType> chipType;  ///< The tab to open; the premium currency when absent.
};

struct TableSceneParams {
    int zoneId = 0;
    std::vector<net::RoomUserRecord> roomInfo;  ///< Everybody at the table, the player included.
    std::string title;
    std::string lobbyName;  ///< As entered: a SOLO name is not mapped to its game.
    net::RoomRecord tableDetails;
    int freeSpin = 0;  ///< Slot machines only.
};

}  // namespace vemora
