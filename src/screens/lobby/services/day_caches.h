#pragma once

#include <optional>
#include <vector>

#include "net/zones.h"

namespace vemora {
class App;
}

namespace vemora::lobby {

using Categories = std::vector<net::GameCategoryRecord>;
using Zones = std::vector<net::ZoneRecord>;

// The two lists that the server is asked for only once a day. They live in the settings record.

std::optional<Categories> todaysCategories(const App& app);
std::optional<Zones> todaysZones(const App& app);
void storeCategories(App& app, const Categories& games);
void storeZones(App& app, Zones zones);

/// The zones of whatever day they were stored on.
Zones cachedZones(const App& app);
/// Puts back zones whose sort keys have changed; they reach the disk with the next save.
void rewriteZones(App& app, Zones zones);

}  // namespace vemora::lobby
