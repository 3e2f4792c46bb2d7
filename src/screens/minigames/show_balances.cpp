#include "screens/minigames/show_balances.h"

#include "app/screen.h"
#include "screens/routes.h"

namespace vemora::minigames {

void showBalances(App& app) {
    Screen* screen = app.currentScreen();
    if (!screen) return;
    screen->updateMoney();  // Those that show no balance do nothing.
    if (screen->name() == routes::ingame.name) screen->updateOwnSeat();
}

}  // namespace vemora::minigames
