#pragma once

#include <vector>

#include "platform/canvas.h"

namespace vemora {

/// Boxes apart cost a pass over the list each, so beyond this many the nearest are joined.
constexpr std::size_t mostChangedAreas = 8;

/// The window pixels whose colour may differ between drawing `before` and drawing `after`, in whole pixels, as at most
/// `mostChangedAreas` boxes: none for lists that draw the same. Lists are compared triangle by triangle, so a change in
/// the middle of a frame costs only the triangles that changed, however the batches fall, and triangles that come or
/// go leave those after them matched. Changes far apart, as a caret and a banner's sparkle, get boxes of their own.
std::vector<Box> changedAreas(const DrawList& before, const DrawList& after);

}  // namespace vemora
