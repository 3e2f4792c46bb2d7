/*
 * Keeps the category and zone lists in the settings record, each with the date text of its
 * storing, and hands one back as today's only while that text matches the clock.
 */
#include "screens/lobby/services/day_caches.h"

#include "app/app.h"
#include "app/remember_info.h"
#include "app/services/zone_list.h"
#include "net/reader.h"

namespace vemora::lobby {
namespace {

template <typename List>
std::optional<List> ifCurrent(const Value& list, const std::string& date, const Clock& clock) {
    // An empty array stored today still passes and comes back as an empty list, not as nullopt.
    if (!list.isArray() || date != dateText(clock)) return std::nullopt;
    return net::fromValue<List>(list);
}

}  // namespace

std::optional<Categories> todaysCategories(const App& app) {
    return ifCurrent<Categories>(app.rememberInfo.games, app.rememberInfo.dateG, app.clock);
}

std::optional<Zones> todaysZones(const App& app) {
    return ifCurrent<Zones>(app.rememberInfo.lobbies, app.rememberInfo.date, app.clock);
}

void storeCategories(App& app, const Categories& games) {
    app.rememberInfo.dateG = dateText(app.clock);
    app.rememberInfo.games = net::toValue(games);
    app.saveRememberInfo();
}

void storeZones(App& app, Zones zones) {
    app.rememberInfo.date = dateText(app.clock);
    rewriteZones(app, std::move(zones));
    app.saveRememberInfo();
}

Zones cachedZones(const App& app) {
    return net::fromValue<Zones>(app.rememberInfo.lobbies);
}

void rewriteZones(App& app, Zones zones) {
    // Converted before the move below gives `zones` away. The date stays untouched, so rewriting
    // an older list does not make it today's.
    app.rememberInfo.lobbies = net::toValue(zones);
    app.state<ZoneList>().listZone = std::move(zones);
}

}  // namespace vemora::lobby
