/*
 * Turns past jackpots into rows of text and draws such lists on a popup. The list carries its own
 * columns, so the same table code serves lists of other shapes. Frame and table are added by
 * separate calls.
 */
#include "screens/shared/spin_history.h"

#include "app/app.h"
#include "base/amounts.h"
#include "base/utf8.h"
#include "engine/image.h"
#include "screens/shared/framed_screen.h"

namespace vemora {

HistoryList jackpotWinners(const std::vector<net::JackpotEntry>& winners, Money limit) {
    HistoryList list{
        {{"Người chơi", 240, Align::left}, {"Thời gian", 240, Align::left}, {"Mức đặt", 180}, {"Thắng", 240}}, {}};
    for (const auto& winner : winners) {
        // The texts must stay in the order of the columns above: name, time, bet, win.
        list.rows.push_back({utf8::shorten(winner.displayName, 20, 18), winner.time, formatValue(winner.bet, limit),
                             formatValue(winner.win, limit)});
    }
    return list;
}

void addHistoryFrame(Group& popup, App& app) {
    popup.add<Image>(
        {.picture = app.assets.getImageFromFrameAndIndex("slot_bgContent"), .size = {920, 360}, .at = {0, 30}});
}

ColumnTable& addHistoryTable(Group& popup, App& app, const HistoryList& list) {
    // The box is 900 wide, which the columns of jackpotWinners() fill exactly: 240 + 240 + 180 +
    // 240.
    auto& table = popup.add<ColumnTable>(app, {.columns = list.columns,
                                               .box = {-450, -202, 450, 205},
                                               .headerHeight = 58,
                                               .captionFont = fontStyleBold,
                                               .captionSize = smallFontSize,
                                               .rowHeight = 32,
                                               .cellSize = smallFontSize - 10});
    for (const auto& row : drawnPart(list.rows)) table.addRow(row);
    return table;
}

}  // namespace vemora
