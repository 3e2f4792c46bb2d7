#pragma once

#include "support/readability.h"

namespace vemora::readability {

/// The pictures of the kit's widgets that carry something to read: an avatar, the digits of an amount, a result's
/// banner, a zone's icon with its name, a button's plate, a tray's chip.
bool isKitReadable(const Image& image);
/// The level badge under an avatar, whose title is written in the picture.
bool isKitLettering(const Image& image);
/// A toast, and the chips of a rain, which are always on the move.
bool isKitNotice(const Node& node);
/// A toast, which stands for seconds in its place.
bool isKitToast(const Node& node);

/// A chip tray, which lays its frame and the disc of the chosen chip over its chips.
bool isKitWhole(const Node& node);
/// A button, or a chip of a tray.
bool isKitControl(const Node& node);

/// What the check must know of the kit's widgets alone.
const Kinds& kitKinds();

}  // namespace vemora::readability
