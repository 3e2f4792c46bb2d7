#pragma once

#include <vector>

#include "engine/group.h"
#include "net/room_records.h"

namespace vemora {
class App;
}

namespace vemora::dice {

/// The other players in the room, the richest first. A tap beside it removes it.
class PlayersPanel : public Group {
public:
    PlayersPanel(App& app, std::vector<net::RoomUserRecord> users, ChipType currency);
};

}  // namespace vemora::dice
