#pragma once

#include <string_view>
#include <vector>

#include "engine/picture.h"
#include "net/zones.h"

namespace vemora {

class App;

/// The lobby's icon of a zone. One that the zone list lacks, or that has no icon of its own, gets the general one.
Picture zoneIcon(App& app, int zoneId);

/// Has the icons of these zones decoded in the background, ahead of the screens that show them.
void prefetchZoneIcons(App& app, const std::vector<net::ZoneRecord>& zones);

/// The small icon of a zone in the extra sheet, or else the one of the name `fallback`.
Picture smallZoneIcon(App& app, int zoneId, std::string_view fallback = "dral");

}  // namespace vemora
