/*
 * Fills a ColumnTable with one row for each game's statistics. The style picks the sizes, the
 * header bar and the icon set; the row height is then fitted to the box, and the icon and name are
 * laid out from that height. Numbers go in as cell texts, while the icon, the name and the medals
 * are added to the row as nodes.
 */
#include "kit/statistics_table.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "app/app.h"
#include "base/amounts.h"
#include "engine/image.h"
#include "kit/badges.h"
#include "kit/column_table.h"
#include "kit/zone_icon.h"
#include "net/statistics.h"

namespace vemora {
namespace {

// Both indexes follow the order of the columns given in addStatisticsTable() and must move with
// it.
constexpr std::size_t gameColumn = 0;
constexpr std::size_t medalColumn = 4;
constexpr std::size_t mostRows = 100;

/// The height nearest to `wanted` at which the list holds whole rows, so that the last one in view ends at its edge.
double wholeRows(double list, double wanted) {
    // For dialogStatisticsBox the list is 387 - 45 = 342 high; 342 / 95 = 3.6 rounds to 4 rows of
    // 85.5. The lower bound of one row keeps a very low list from dividing by zero.
    return list / std::max(std::round(list / wanted), 1.0);
}

}  // namespace

ColumnTable& addStatisticsTable(Group& parent, App& app, const std::vector<net::UserStatRow>& rows, const Box& box,
                                StatisticsStyle style) {
    const bool isLarge = style == StatisticsStyle::userPanel;
    const double headerHeight = isLarge ? 58.0 : 45.0;
    const double rowHeight = wholeRows(box.height() - headerHeight, isLarge ? 120.0 : 95.0);
    auto& table = parent.add<ColumnTable>(
        app, {.columns = {{"Game", 310}, {"Thắng", 110}, {"Thua", 110}, {"Cấp độ", 110}, {"Thành tựu", 226}},
              .box = box,
              .headerBar = isLarge ? app.assets.frame("layout", "layout_ctich") : app.assets.frame("frame", "thanhct"),
              .headerHeight = headerHeight,
              .rowHeight = rowHeight,
              .cellSize = smallFontSize});

    const Box game = table.cell(gameColumn);
    // In a row of 85.5 the dialog's icon shrinks from 80 to 75.5, which leaves 5 free above and
    // below it.
    const double iconSize = std::min(isLarge ? 100.0 : 80.0, rowHeight - 10);
    const double nameLeft = iconSize + 20;
    // first() must not ask for more than the span holds, hence the smaller of the two counts.
    for (const net::UserStatRow& stat : std::span(rows).first(std::min(rows.size(), mostRows))) {
        // The game's cell stays empty, as its icon and name are added below.
        auto& row = table.addRow({"", groupThousands(stat.win), groupThousands(stat.loss), groupThousands(stat.level)});
        row.add<Image>({.picture = isLarge ? smallZoneIcon(app, stat.zoneId, "TLMNDL") : zoneIcon(app, stat.zoneId),
                        .size = {iconSize, iconSize},
                        .at = {10, game.centre().y},
                        .anchor = anchors::left});
        row.add<Text>({.text = stat.zoneDesc,
                       .size = smallFontSize + (isLarge ? 3 : 0),
                       .at = {nameLeft, game.centre().y},
                       .anchor = anchors::left,
                       .fitWidth = game.right - nameLeft - 8});
        if (stat.archs) addBadges(row, app, *stat.archs, table.cell(medalColumn).centre());
    }
    return table;
}

}  // namespace vemora
