#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/node.h"

namespace vemora::table {

/// What of `node` is on show, on the stage: no hidden or transparent part counts. Absent when nothing is.
std::optional<Box> footprintOf(Node& node);
/// The pictures and texts below `node` that are on show and reach into `area`, each on its own.
std::vector<Box> piecesWithin(Node& node, const Box& area);
/// Where every picture, shape and text below `node` stands, on the stage, shown or not: the places of the controls
/// that come and go with the phases of a match.
std::vector<Box> placesOf(Node& node);
/// The same, of the texts alone.
std::vector<Box> textsWithin(Node& node, const Box& area);

/// What else a place must be, such as nearer one seat than the others.
using Fits = std::function<bool(const Box&)>;

/// The centre nearest to `wanted` of a box of `size` inside `area` that touches none of `taken` and that `fits`
/// accepts where it is given, tried every `step` units across the area. Absent where no such place is.
std::optional<Vec2> nearestClearPlace(const Box& area, Size size, Vec2 wanted, const std::vector<Box>& taken,
                                      double step, const Fits& fits = {});

}  // namespace vemora::table
