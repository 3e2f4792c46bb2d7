#pragma once

#include "support/readability.h"

namespace vemora::readability {

/// The pictures of the kit's widgets that carry something to read: an avatar, the digits of an amount, a result's
/// banner, a zone's icon with its name.
bool isKitReadable(const Image& image);
/// A toast.
bool isKitNotice(const Node& node);

/// What the check must know of the kit's widgets alone.
const Kinds& kitKinds();

}  // namespace vemora::readability
