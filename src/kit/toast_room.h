#pragma once

#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace vemora {

class Group;
class Node;

/// "+17.000", "2.000K", "-1.234", "1:10": a sum or a rate as the game writes it.
bool isWrittenAmount(std::string_view text);

/// What a toast keeps off wherever the screen leaves it room, on the stage: every control on show (a button, a field,
/// a slider, a switch, a chip of a tray) and every amount written, but for what lies in a toast.
std::vector<Box> whatToastsKeepOff(const Group& stage);

}  // namespace vemora
