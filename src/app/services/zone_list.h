#pragma once

#include <algorithm>
#include <vector>

#include "net/zones.h"

namespace vemora {

/// The zones that the lobby heard of last: `app.state<ZoneList>()`.
struct ZoneList {
    std::vector<net::ZoneRecord> listZone;  ///< Empty until the lobby's first zone list.

    /// Null for an unknown id.
    const net::ZoneRecord* find(int zoneId) const {
        const auto found = std::ranges::find(listZone, zoneId, &net::ZoneRecord::id);
        return found == listZone.end() ? nullptr : &*found;
    }
};

}  // namespace vemora
