/*
 * Draws a player's three medals, each at the level that its count has reached, and lets a tap open
 * the tooltip of those with a record. Records are matched to medals by their place in the list.
 */
#include "kit/badges.h"

#include <algorithm>

#include "app/app.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/shape.h"
#include "engine/touch_size.h"
#include "kit/kavo_achievement.h"
#include "net/statistics.h"

namespace vemora {

// The thresholds rise, so the number of them reached is the level: 30 in row 2 reaches 0, 5 and
// 25, which gives 3. A negative count still gives 1, and a row outside 1 to 3 throws.
int badgeLevel(int row, std::int64_t actual) {
    const auto reached = std::ranges::count_if(badgeThresholds.at(row - 1), [=](int count) { return actual >= count; });
    return std::max(static_cast<int>(reached), 1);
}

Group& addBadges(Group& parent, App& app, const std::vector<net::BadgeRecord>& archs, Vec2 at, double size) {
    auto& medals = parent.add<Group>(at);
    for (int row = 1; row <= std::ssize(badgeThresholds); ++row) {
        // A medal beyond the end of the list is drawn at level 1 and takes no taps.
        const net::BadgeRecord* record = row <= std::ssize(archs) ? &archs[row - 1] : nullptr;
        const int level = badgeLevel(row, record ? record->actual.value_or(0) : 0);
        // At size 60 the medals stand at -70, 0 and 70.
        auto& medal = medals.add<Group>(Vec2{(row - 2) * (size + 10), 0});
        auto& picture = medal.add<Image>(
            {.picture = app.assets.frame("extra", fmt::format("{}_{}", row, level)), .size = {size, size}});
        if (!record || record->type == -1) continue;
        addHitArea(medal, touchSize(picture.size()));
        medal.onTap([&app, &picture, type = record->type, level] {
            app.engine.stage().add<kavo_achievement>(app,
                                                     {.type = type, .level = level, .medal = picture.stageBounds()});
        });
    }
    return medals;
}

}  // namespace vemora
