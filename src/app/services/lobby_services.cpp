/*
 * Looks for messages at the call, then leaves the display to the scene's timer.
 */
#include "app/services/lobby_services.h"

#include "engine/node.h"

namespace vemora {

void Headlines::displayAfterEntering(Node& scene) {
    constexpr double delay = 500;
    if (hasMessages()) scene.after(delay, [this] { displayHeadMessage(); });
}

}  // namespace vemora
