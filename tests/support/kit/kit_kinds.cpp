#include "support/kit/kit_kinds.h"

#include "engine/image.h"
#include "engine/widgets/slider.h"
#include "kit/avatar.h"
#include "kit/chip_rain.h"
#include "kit/chip_tray.h"
#include "kit/dral_notify.h"
#include "kit/kavo_button.h"
#include "kit/level_title.h"

namespace vemora::readability {
namespace {

/// A chip of a tray, or the disc on the chosen one: the player taps it to choose her stake.
bool isTrayChip(const Node& node) {
    return dynamic_cast<const Group*>(&node) && dynamic_cast<const ChipTray*>(node.parent());
}

}  // namespace

bool isKitReadable(const Image& image) {
    // A button on show is read as its label or its icon is: whatever of another widget lies over its plate hides it.
    if (const auto* button = dynamic_cast<const kavo_button*>(image.parent())) return &button->image() == &image;
    if (const auto* avatar = dynamic_cast<const Avatar*>(image.parent())) return &avatar->image() == &image;
    if (isTrayChip(*image.parent())) return true;
    const std::string_view name = image.picture().name();
    return name.starts_with("char_") || name.starts_with("efx_") || name.starts_with("icon_lobby_") ||
           name.starts_with("small_");
}

bool isKitLettering(const Image& image) {
    if (!dynamic_cast<const Avatar*>(image.parent())) return false;
    // The titles from level 20 up, ten levels to a title, are badges.
    for (int level = 20; level <= 40; level += 10) {
        if (image.picture().name() == "icon_" + LevelTitleRule(level).title) return true;
    }
    return false;
}

bool isKitNotice(const Node& node) {
    return dynamic_cast<const dral_notify*>(&node) || dynamic_cast<const efx_chip*>(&node);
}

bool isKitToast(const Node& node) {
    return dynamic_cast<const dral_notify*>(&node) != nullptr;
}

bool isKitWhole(const Node& node) {
    return dynamic_cast<const ChipTray*>(&node) != nullptr;
}

bool isKitControl(const Node& node) {
    return dynamic_cast<const kavo_button*>(&node) || dynamic_cast<const Slider*>(&node) || isTrayChip(node);
}

const Kinds& kitKinds() {
    static const Kinds kinds{
        .isReadable = isKitReadable,
        .isLettering = isKitLettering,
        .isNotice = isKitNotice,
        .isToast = isKitToast,
        .isWhole = isKitWhole,
        .isControl = isKitControl,
    };
    return kinds;
}

}  // namespace vemora::readability
