#pragma once

#include "platform/canvas.h"

namespace vemora {

/// The window pixels whose colour may differ between drawing `before` and drawing `after`, in whole pixels: empty
/// for lists that draw the same. Lists are compared triangle by triangle, so a change in the middle of a frame costs
/// only the triangles that changed, however the batches fall.
Box changedArea(const DrawList& before, const DrawList& after);

}  // namespace vemora
