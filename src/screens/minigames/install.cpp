/*
 * Registers FloatingGames as the app's provider of the MiniGames service.
 */
#include "screens/install.h"

#include "app/app.h"
#include "screens/minigames/floating_games.h"

namespace vemora::minigames {

void install(App& app) {
    app.provide<MiniGames, FloatingGames>();
}

}  // namespace vemora::minigames
