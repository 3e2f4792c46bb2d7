/*
 * Decides whether this build can take the player into a lobby or a scene, and shows the
 * not-open-yet message when a scene is missing.
 */
#include "screens/shared/playable_games.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/style.h"
#include "engine/scenes.h"
#include "kit/kavo_popup.h"

namespace vemora {

bool PlayableGames::leavesOut(std::string_view lobbyName) const {
    const std::optional<net::GameKey> game = net::gameKeyOf(lobbyName);
    // An unknown lobby name yields no key and so gives false.
    return game && !has(*game);
}

void tellNotOpenYet(App& app) {
    showMessage(app,
                fmt::format("Chức năng này sẽ được mở trong thời gian sớm nhất. Cám ơn bạn đã ủng hộ{}!", gameName));
}

bool hasScreen(App& app, std::string_view scene) {
    if (app.scenes.has(scene)) return true;
    tellNotOpenYet(app);
    return false;
}

}  // namespace vemora
