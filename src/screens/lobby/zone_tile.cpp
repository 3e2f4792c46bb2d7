/*
 * Draws the tiles of zones and decides what a tap on one may do. addZoneTile places a tile without
 * its picture, sets the icon once it is decoded and animates the entrance. The tile itself tells a
 * tap from a drag and calls onTap whatever the zone's status, so the caller must ask admits before
 * it joins. sortZones gives the order in which a lobby lays the tiles out.
 */
#include "screens/lobby/zone_tile.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/app.h"
#include "engine/image.h"
#include "engine/text.h"
#include "kit/decoded_beside.h"
#include "kit/kavo_popup.h"
#include "kit/zone_icon.h"
#include "screens/lobby/drag.h"
#include "screens/shared/lobby_names.h"
#include "screens/shared/playable_games.h"

namespace vemora::lobby {
namespace {

using net::ZoneStatus;

constexpr Color dateColor = Color::rgb(247, 192, 112);
constexpr double pressedScale = 0.95;

}  // namespace

ZoneTile::ZoneTile(App& app, Options options)
    : Group(app.engine, options.at),
      onTap_(std::move(options.onTap)),
      picture_(add<Image>({.picture = std::move(options.picture),
                           .size = options.size,
                           .color = Color::gray(options.status == ZoneStatus::comingSoon ? 0.3 : 1)})) {
    // A zone that is coming soon is darkened and gets its label and, if known, its release date;
    // one under maintenance gets only a label.
    const bool isPending = options.status == ZoneStatus::comingSoon;
    if (isPending || options.status == ZoneStatus::maintenance) {
        add<Image>({.picture = app.assets.frame("button", isPending ? "pending" : "baotri"),
                    .size = {175, 35},
                    .at = {0, options.size.height / 2 - 10},
                    .anchor = anchors::bottom});
    }
    if (isPending && options.releaseDate) {
        add<Text>({.text = "[" + *options.releaseDate + "]",
                   .font = fontStyleBold,
                   .size = 50,
                   .color = dateColor,
                   .fitWidth = options.size.width * 0.85})
            .rotation = -10;
    }
    onTouch = [this](const Touch& touch) { return touched(touch); };
}

bool ZoneTile::touched(const Touch& touch) {
    if (touch.phase == TouchPhase::began) takeFocus(touch);
    // Read before the next line, which clears isPressed_ once the touch is over.
    const bool isTap = isPressed_ && touch.phase == TouchPhase::ended;
    // Once a drag has cleared this, it stays false until the next touch begins. So a finger that
    // presses, drags away and comes back does not tap.
    isPressed_ = touch.phase == TouchPhase::began || (isPressed_ && !touch.isOver() && !isDrag(touch));
    setScale(isPressed_ ? pressedScale : 1);
    if (isTap) onTap_();
    return true;
}

ZoneTile& addZoneTile(Group& parent, App& app, const net::ZoneRecord& zone, double size, Vec2 at,
                      std::function<void()> onTap) {
    auto& tile = parent.add<ZoneTile>(app, {.size = {size, size},
                                            .at = at,
                                            .status = zone.status,
                                            .releaseDate = zone.releaseDate,
                                            .onTap = std::move(onTap)});
    whenDecoded(tile, app, zoneIconFile(app, zone.id), [&tile](const Picture& icon) { tile.setPicture(icon); });
    // Tiles further right start later, as a wave: x = 800 gives a delay of 100, and from x = 1600
    // on it stays at 200.
    const double waveDelay = std::min(at.x / 8, 200.0);
    tile.tweenFrom({.scale = 0.7, .alpha = 0, .time = 280, .delay = waveDelay, .easing = Easing::outBack});
    return tile;
}

bool admits(App& app, const net::ZoneRecord& zone) {
    // Both conditions count: an open zone whose name is not joinable is refused too, without a
    // message.
    const bool isJoinable = zone.status == ZoneStatus::open && lobbyNamed(zone.name).isJoinable();
    // A build without the game's area would leave for a table that nothing draws: to the player, it is not open yet.
    const bool isLeftOut = isJoinable && app.state<PlayableGames>().leavesOut(zone.name);
    if (zone.status == ZoneStatus::maintenance) {
        showMessage(app, fmt::format("Chức năng này hiện đang được bảo trì. Cám ơn bạn đã ủng hộ{}!", gameName));
    } else if (zone.status == ZoneStatus::comingSoon || isLeftOut) {
        tellNotOpenYet(app);
    }
    return isJoinable && !isLeftOut;
}

void sortZones(std::vector<net::ZoneRecord>& zones) {
    // Compares the keys in order, so a hot zone of level 1 comes before another of level 9, and
    // wins matter only between equal levels. Being stable, the sort leaves full ties in the order
    // they came in.
    std::ranges::stable_sort(zones, std::greater(), [](const net::ZoneRecord& zone) {
        return std::tuple(zone.hot, zone.level.value_or(0), zone.win.value_or(0));
    });
}

}  // namespace vemora::lobby
