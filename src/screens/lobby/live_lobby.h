#pragma once

#include "screens/lobby/frame/hub_screen.h"

namespace vemora::lobby {

/// The first screen after the login and the hub that all others return to: a grid of the zones. A tap subscribes to
/// the zone's game and goes on to its table chooser or, for a family of zones, to the sub-lobby.
class LiveLobby final : public HubScreen {
public:
    explicit LiveLobby(App& app);

    void create() override;

private:
    void entered() override;
    void categoriesListed(const Categories&) override { fetchZones(); }
    void zonesListed(Zones zones) override;

    void welcome();
    void drawGrid(const Zones& zones);
    void tapped(const net::ZoneRecord& zone);
    void subscribe();
    void subscribed();

    ZoneEntry entry_{*this, app_, zoneEntryHooks(routes::list_game)};
    std::optional<net::ZoneRecord> currentLobby_;  // Tapped last on this visit.
};

}  // namespace vemora::lobby
