#pragma once

#include <map>
#include <vector>

#include "engine/group.h"
#include "net/lobby.h"
#include "screens/lobby/chooser/stake_panel.h"

namespace vemora {
class CountUpText;
}

namespace vemora::lobby {

/// The slot machines side by side, each with its live jackpot. Its parent must lie at the stage's origin.
class SlotRooms : public Group {
public:
    SlotRooms(App& app, const std::vector<net::SlotRoomRecord>& rooms, const JoinRoom& onJoin);

    void showJackpot(const net::JackpotNotice& notice);

private:
    std::map<net::RoomId, Weak<CountUpText>> jackpots_;
};

}  // namespace vemora::lobby
