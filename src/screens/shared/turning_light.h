#pragma once

#include "base/geometry.h"

namespace vemora {

class App;
class Group;
class Image;

/// The rays "efx", which turn for as long as they exist.
Image& addTurningLight(Group& parent, App& app, Size size, Vec2 at);

}  // namespace vemora
