#pragma once

#include <string>
#include <string_view>

#include "engine/picture.h"

namespace vemora {

class App;

/// The lobby's icon of a zone. One that the zone list lacks, or that has no icon of its own, gets the general one.
Picture zoneIcon(App& app, int zoneId);

/// The file of zoneIcon(), under the data folder.
std::string zoneIconFile(App& app, int zoneId);

/// The small icon of a zone in the extra sheet, or else the one of the name `fallback`.
Picture smallZoneIcon(App& app, int zoneId, std::string_view fallback = "dral");

}  // namespace vemora
