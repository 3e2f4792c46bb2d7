#include "screens/minigames/show_balances.h"

#include "app/screen.h"
#include "screens/routes.h"

namespace vemora::minigames {

void showBalances(App& app) {
    Screen* screen = app.currentScreen();
    if (!screen) return;
    if (routes::isMainLobbyScreen(screen->name())) screen->updateMoney();
    if (screen->name() == routes::ingame.name) screen->updateOwnSeat();
}

}  // namespace vemora::minigames
