/*
 * Builds a horizontal row of slot machine buttons, each with a jackpot text over its icon, and
 * keeps those texts by room id so that later notices can count them up. A tap hands the room's bet
 * to the join callback, with gold as the currency.
 */
#include "screens/lobby/chooser/slot_rooms.h"

#include <span>

#include "app/app.h"
#include "engine/widgets/scroll_view.h"
#include "kit/count_up_text.h"
#include "kit/kavo_button.h"
#include "screens/lobby/zone_tile.h"

namespace vemora::lobby {
namespace {

constexpr double iconSize = 384;
constexpr std::size_t roomsOnScreen = 3;

/// A machine without a picture of its own borrows the first one's.
Picture iconOf(App& app, net::RoomId id) {
    const Picture own = app.assets.find("slot_icon", std::to_string(id) + "_0");
    return own ? own : app.assets.frame("slot_icon", "793_0");
}

}  // namespace

SlotRooms::SlotRooms(App& app, const std::vector<net::SlotRoomRecord>& rooms, const JoinRoom& onJoin)
    : Group(app.engine) {
    auto& row = add<ScrollView>({.size = {screen().W, iconSize},
                                 .topLeft = {screen().MINX, CY + 50 - iconSize / 2},
                                 .axis = Axis::horizontal,
                                 .hasScrollBar = false});
    // Up to three machines fit, so the scroll length is held to the screen's width.
    if (rooms.size() <= roomsOnScreen) row.setScrollLength(screen().W);

    // Screens wider than the design spread the icons by a quarter of the extra width. Starting one
    // pitch left of the middle puts the second machine in the centre and the third one pitch to
    // its right.
    const double pitch = iconSize + 20 + (screen().W - designSize.width) / 4;
    Vec2 at{screen().W / 2 - pitch, iconSize / 2};
    for (const net::SlotRoomRecord& room : std::span(rooms).first(std::min(rooms.size(), maxTiles))) {
        addImageButton(row.content(), app, iconOf(app, room.id), {iconSize, iconSize}, at,
                       [onJoin, bet = room.bet] { onJoin(bet, ChipType::gold); });
        auto& jackpot = row.content().add<CountUpText>(
            app, {.value = room.funds, .size = smallFontSize, .at = at, .fitWidth = 230, .hasShadow = true});
        jackpot.setTop(8);
        jackpots_.emplace(room.id, jackpot);
        at.x += pitch;
    }
}

// A notice may name a room that has no button here; find() passes over it, where operator[] would
// add an empty entry.
void SlotRooms::showJackpot(const net::JackpotNotice& notice) {
    const auto found = jackpots_.find(notice.roomId);
    if (found != jackpots_.end()) found->second->autoCountUp(notice.jackpot);
}

}  // namespace vemora::lobby
