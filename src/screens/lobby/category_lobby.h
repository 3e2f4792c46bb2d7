#pragma once

#include "screens/lobby/frame/hub_screen.h"

namespace vemora::lobby {

/// Where the player lands when the server refuses a lobby step: a card for each category of games, each of which
/// leads back to the live lobby.
class CategoryLobby final : public HubScreen {
public:
    explicit CategoryLobby(App& app);

private:
    void entered() override;
    void categoriesListed(const Categories& games) override;
};

}  // namespace vemora::lobby
