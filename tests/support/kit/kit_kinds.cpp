#include "support/kit/kit_kinds.h"

#include "engine/image.h"
#include "kit/avatar.h"
#include "kit/dral_notify.h"

namespace vemora::readability {

bool isKitReadable(const Image& image) {
    if (const auto* avatar = dynamic_cast<const Avatar*>(image.parent())) return &avatar->image() == &image;
    const std::string_view name = image.picture().name();
    return name.starts_with("char_") || name.starts_with("efx_") || name.starts_with("icon_lobby_") ||
           name.starts_with("small_");
}

bool isKitNotice(const Node& node) {
    return dynamic_cast<const dral_notify*>(&node) != nullptr;
}

const Kinds& kitKinds() {
    static const Kinds kinds{.isReadable = isKitReadable, .isNotice = isKitNotice};
    return kinds;
}

}  // namespace vemora::readability
