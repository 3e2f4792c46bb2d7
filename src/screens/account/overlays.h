#pragma once

#include "engine/route.h"

namespace vemora {
class App;
}

namespace vemora::account {

inline constexpr Transition overlayFade = fade(200);

/// Shows an overlay and tells the scene beneath that it has begun.
void openOverlay(App& app, Visit overlay, Transition transition = overlayFade);

/// Which scenes an overlay tells that it has ended.
enum class Audience { anyScene, mainLobbyOnly };
/// For an overlay's hide "did".
void announceOverlayEnded(App& app, Audience audience);

}  // namespace vemora::account
