#pragma once

#include <string>

#include "base/money.h"
#include "engine/group.h"

namespace vemora {

class App;

inline constexpr const char* effectTag = "dral_lib";

/// Pops the node in; `delay` milliseconds after the call it rises, fades and is removed. Place it first.
void setEffect(Node& object, double delay = 2100, const std::string& tag = effectTag);
/// The same for a group, whose children each pop in on the spot.
void setEffectGroup(Group& group, double delay = 2100, const std::string& tag = effectTag);

/// A gain or a loss in picture digits, with the group's origin at their top-left corner. It pops in, rises and
/// removes itself. Null for 0.
Group* covertTextToPic(Group& parent, App& app, Money amount, const std::string& tag = effectTag);

/// The banner of a win, with the middle of its left edge at the group's origin, for the caller to place and to hand to
/// setEffectGroup. `kind` is "gold" or "red".
Group& initRewardNoti(Group& parent, App& app, const std::string& text, const std::string& kind = "gold");

}  // namespace vemora
