#pragma once

#include <string>

#include "screens/lobby/frame/lobby_screen.h"
#include "screens/lobby/services/day_caches.h"

namespace vemora::lobby {

/// The choice between a card game's ordinary zone and its one-against-one zone.
class SubLobby final : public LobbyScreen {
public:
    SubLobby(App& app, const SubLobbyParams& params);

    void create() override;
    void overlayEnded() override;

private:
    void entered() override;
    void back() override;

    void showFamily(Zones zones);
    void tapped(const net::ZoneRecord& zone);

    std::string family_;
    ScrollView& area_ = addZoneArea();
    ZoneEntry entry_{*this, app_, zoneEntryHooks(routes::main_game)};
};

}  // namespace vemora::lobby
