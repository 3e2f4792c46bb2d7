/*
 * Creates the plug-in for the table's game, or a plain one that does nothing, and works out how
 * long a turn has run.
 */
#include "screens/table/plugin.h"

#include <algorithm>

#include "base/clock.h"

namespace vemora::table {

int elapsedSeconds(const Clock& clock, std::optional<std::int64_t> turnStartTime) {
    if (!turnStartTime) return 0;
    constexpr std::int64_t dayMillis = 86'400'000;
    const std::int64_t now = clock.epochSeconds() * 1000;
    // A start in the future gives 0, one 2500 ms ago gives 2, and one older than a day gives
    // 86400.
    return static_cast<int>((now - std::clamp(*turnStartTime, now - dayMillis, now)) / 1000);
}

Plugin::Plugin(Table& table) : Group(table.engine()), ingameBtnGroup(add<Group>()), ingame(table), app(table.app) {
    ingameBtnGroup.isVisible = false;
}

Plugin& Plugins::make(Table& table) const {
    for (const auto& [game, maker] : makers_) {
        if (table.is(game)) return maker(table);
    }
    return table.buttonGroup.add<Plugin>(table);
}

}  // namespace vemora::table
