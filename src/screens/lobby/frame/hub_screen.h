#pragma once

#include "screens/lobby/frame/lobby_screen.h"
#include "screens/lobby/services/day_caches.h"

namespace vemora::lobby {

/// What the live lobby and the category lobby share: they start the services that outlive scenes, fetch the two
/// lists of the day, offer the gift code and sign the player out.
class HubScreen : public LobbyScreen {
public:
    void create() override;
    void overlayEnded() final;

protected:
    using LobbyScreen::LobbyScreen;

    void entered() override;
    void back() final;

    // Each list comes from its day cache at once, or else from the server.
    void fetchCategories();
    void fetchZones();
    virtual void categoriesListed(const Categories& games) = 0;
    virtual void zonesListed(Zones /*zones*/) {}

    void requestHeadlines();

    ScrollView& area_ = addZoneArea();

private:
    void listenAsHub();
    void takeCategories(const Categories& games);
    void takeZones(Zones zones);
    void addGiftCodeButton();
};

}  // namespace vemora::lobby
