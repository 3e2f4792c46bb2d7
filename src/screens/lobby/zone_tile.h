#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/group.h"
#include "engine/image.h"
#include "engine/picture.h"
#include "net/zones.h"

namespace vemora {
class App;
}

namespace vemora::lobby {

/// No list from the server is drawn beyond this many tiles.
inline constexpr std::size_t maxTiles = 60;

/// The picture of a zone or a category, centred on its position and marked while it is not open.
class ZoneTile : public Group {
public:
    struct Options {
        Picture picture;
        Size size;
        Vec2 at;
        net::ZoneStatus status = net::ZoneStatus::open;
        std::optional<std::string> releaseDate;
        std::function<void()> onTap;  ///< Whatever the status, but never after a drag.
    };

    ZoneTile(App& app, Options options);

    /// The size stays.
    void setPicture(Picture picture) { picture_.setPicture(std::move(picture)); }
    /// False until the icon has come.
    bool hasPicture() const { return static_cast<bool>(picture_.picture()); }

private:
    bool touched(const Touch& touch);

    std::function<void()> onTap_;
    Image& picture_;
    bool isPressed_ = false;
};

/// A zone's tile, which pops up on its place. Its icon comes once it is decoded beside the frame: a lobby shows a
/// dozen at once, which decoded in its frame would hold that frame up.
ZoneTile& addZoneTile(Group& parent, App& app, const net::ZoneRecord& zone, double size, Vec2 at,
                      std::function<void()> onTap);

/// Whether a tap enters the zone. When it is closed for now, the player is told why.
bool admits(App& app, const net::ZoneRecord& zone);

/// Hot zones first, then by level and by wins, the highest first.
void sortZones(std::vector<net::ZoneRecord>& zones);

}  // namespace vemora::lobby
