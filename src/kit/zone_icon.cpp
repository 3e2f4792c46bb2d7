#include "kit/zone_icon.h"

#include "app/app.h"
#include "app/services/zone_list.h"
#include "engine/engine.h"
#include "engine/pictures.h"
#include "platform/files.h"

namespace vemora {

namespace {

std::string iconOf(int zoneId) {
    return fmt::format("/update/icon_lobby_{}.png", zoneId);
}

}  // namespace

Picture zoneIcon(App& app, int zoneId) {
    const Files& files = app.platform.files;
    const std::string path = iconOf(zoneId);
    const bool hasIcon =
        app.state<ZoneList>().find(zoneId) && files.exists(files.dataFolder() / (app.assets.imgPath() + path));
    return app.assets.image(hasIcon ? path : iconOf(-1));
}

// The general icon is left to be decoded when something shows it: most lists never need it.
void prefetchZoneIcons(App& app, const std::vector<net::ZoneRecord>& zones) {
    for (const net::ZoneRecord& zone : zones) app.engine.pictures().prefetch(app.assets.imgPath() + iconOf(zone.id));
}

Picture smallZoneIcon(App& app, int zoneId, std::string_view fallback) {
    const auto& zones = app.state<ZoneList>().listZone;
    const auto zone = std::ranges::find(zones.rbegin(), zones.rend(), zoneId, &net::ZoneRecord::id);
    const Picture own = zone != zones.rend() ? app.assets.find("extra", "small_" + zone->name) : Picture();
    return own ? own : app.assets.frame("extra", fmt::format("small_{}", fallback));
}

}  // namespace vemora
