#pragma once

#include "engine/group.h"
#include "engine/image.h"

namespace vemora {

class App;

/// A tint cannot leave gold standing, so the plates that take the theme's colours have their trim in a picture of its
/// own. Empty for any other picture.
Picture trimOf(App& app, const Picture& plate);

/// A tinted image under its untinted trim. Use it for "layout_popup.png", "layout_nho.png", "layout_reward",
/// "thanh_tab", "thanh_tab_1", "bgChatSample" and the button plates.
Group& addTintedPlate(Group& parent, App& app, Image::Options plate);

}  // namespace vemora
