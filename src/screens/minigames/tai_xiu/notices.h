#pragma once

#include <vector>

#include "engine/group.h"
#include "kit/dral_notify.h"
#include "net/games/tai_xiu.h"

namespace vemora {
class App;
}

// What the tài xỉu window shows beside its pads and its bowl. Every `parent` lies at the stage's origin.
namespace vemora::minigames {

/// Replaces the dots of the road; the newest jumps.
void drawRoad(Group& road, App& app, const std::vector<net::TaiXiuResult>& history);

/// The banner of a round's win or loss, which removes itself. It stands just below the window, clear of the chips
/// and the buttons.
void showChipChange(Group& parent, App& app, Money change, ChipType currency);
inline constexpr Size chipChangeSize{580, 53};
inline constexpr double chipChangeY = CY + 207 + 39 + 8 + chipChangeSize.height / 2;

/// The window's toasts stand in the rows below it, the first where the banner stands: over the window they would hide
/// its chips and buttons, which are read and tapped while a toast shows.
ToastLanes toastLanes(const ScreenArea& screen);

void showTaiXiuRules(Node& owner, App& app);

/// The popup of the player's own rounds.
Node& showTaiXiuHistory(Group& parent, App& app, const std::vector<net::TaiXiuHistoryEntry>& rounds);

}  // namespace vemora::minigames
