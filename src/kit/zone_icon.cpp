/*
 * Finds the picture of a zone by its id. The lobby icon is a file in the update folder, chosen by
 * zoneIconFile(); the small icon is looked up in the extra sheet by the zone's name.
 */
#include "kit/zone_icon.h"

#include "app/app.h"
#include "app/services/zone_list.h"
#include "platform/files.h"

namespace vemora {

std::string zoneIconFile(App& app, int zoneId) {
    const Files& files = app.platform.files;
    const auto iconOf = [&app](int id) { return fmt::format("{}/update/icon_lobby_{}.png", app.assets.imgPath(), id); };
    // Being listed is not enough: the file must be there too. Otherwise id -1 gives
    // "icon_lobby_-1.png", whose presence is not checked.
    const bool hasIcon = app.state<ZoneList>().find(zoneId) && files.exists(files.dataFolder() / iconOf(zoneId));
    return iconOf(hasIcon ? zoneId : -1);
}

Picture zoneIcon(App& app, int zoneId) {
    return app.assets.file(zoneIconFile(app, zoneId));
}

Picture smallZoneIcon(App& app, int zoneId, std::string_view fallback) {
    const auto& zones = app.state<ZoneList>().listZone;
    // The search runs from the back, so the last of several records with one id decides.
    const auto zone = std::ranges::find(zones.rbegin(), zones.rend(), zoneId, &net::ZoneRecord::id);
    const Picture own = zone != zones.rend() ? app.assets.find("extra", "small_" + zone->name) : Picture();
    return own ? own : app.assets.frame("extra", fmt::format("small_{}", fallback));
}

}  // namespace vemora
