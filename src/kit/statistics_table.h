#pragma once

#include <vector>

#include "engine/group.h"

namespace vemora {

class App;
class ColumnTable;
namespace net {
struct UserStatRow;
}

enum class StatisticsStyle {
    dialog,     ///< On a dialog plate.
    userPanel,  ///< Larger, with the small zone icons.
};

/// A player's wins, losses, level and medals in each game, in the order given. `box` holds header and list.
ColumnTable& addStatisticsTable(Group& parent, App& app, const std::vector<net::UserStatRow>& rows, const Box& box,
                                StatisticsStyle style = StatisticsStyle::dialog);

/// The `box` on a large DialogPlate, in the plate's coordinates.
inline constexpr Box dialogStatisticsBox{-433, -151, 433, 236};

}  // namespace vemora
