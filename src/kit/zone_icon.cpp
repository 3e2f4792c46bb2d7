#include "kit/zone_icon.h"

#include "app/app.h"
#include "app/services/zone_list.h"
#include "platform/files.h"

namespace vemora {

Picture zoneIcon(App& app, int zoneId) {
    const Files& files = app.platform.files;
    const std::string path = fmt::format("/update/icon_lobby_{}.png", zoneId);
    const bool hasIcon =
        app.state<ZoneList>().find(zoneId) && files.exists(files.dataFolder() / (app.assets.imgPath() + path));
    return app.assets.image(hasIcon ? path : "/update/icon_lobby_-1.png");
}

Picture smallZoneIcon(App& app, int zoneId, std::string_view fallback) {
    const auto& zones = app.state<ZoneList>().listZone;
    const auto zone = std::ranges::find(zones.rbegin(), zones.rend(), zoneId, &net::ZoneRecord::id);
    const Picture own = zone != zones.rend() ? app.assets.find("extra", "small_" + zone->name) : Picture();
    return own ? own : app.assets.frame("extra", fmt::format("small_{}", fallback));
}

}  // namespace vemora
