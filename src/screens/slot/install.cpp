/*
 * Registers SlotScene under the ingame2 route and adds the SLOT key to the playable games.
 */
#include "screens/install.h"

#include "engine/scenes.h"
#include "screens/shared/playable_games.h"
#include "screens/slot/slot_scene.h"

namespace vemora::slot {

void install(App& app) {
    app.scenes.add<SlotScene>(routes::ingame2, app);
    app.state<PlayableGames>().add(net::GameKey::SLOT);
}

}  // namespace vemora::slot
