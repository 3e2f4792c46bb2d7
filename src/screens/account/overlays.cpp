#include "screens/account/overlays.h"

#include "app/screen.h"
#include "engine/scenes.h"
#include "screens/routes.h"

namespace vemora::account {

void openOverlay(App& app, Visit overlay, Transition transition) {
    app.scenes.showOverlay(std::move(overlay), transition);
    if (Screen* beneath = app.currentScreen()) beneath->overlayBegan();
}

void announceOverlayEnded(App& app, Audience audience) {
    if (audience == Audience::mainLobbyOnly && !app.scenes.isCurrent(routes::main_game)) return;
    if (Screen* beneath = app.currentScreen()) beneath->overlayEnded();
}

}  // namespace vemora::account
