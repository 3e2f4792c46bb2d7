/*
 * Registers the Leaderboards screen with the app's scenes under routes::top_player.
 */
#include "screens/install.h"

#include "engine/scenes.h"
#include "screens/ranking/leaderboards.h"
#include "screens/routes.h"

namespace vemora::ranking {

void install(App& app) {
    app.scenes.add<Leaderboards>(routes::top_player, app);
}

}  // namespace vemora::ranking
