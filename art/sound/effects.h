#pragma once

#include <map>
#include <string>

#include "sound/track.h"

namespace vemora::art {

/// Every sound effect of the game, by name.
std::map<std::string, Track> composeEffects();

}  // namespace vemora::art
