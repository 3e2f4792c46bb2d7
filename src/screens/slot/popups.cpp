/*
 * Opens the slot machine's popups: two histories and the help. Both histories become a HistoryList
 * that showHistory puts into a titled popup with a frame. The help lays the machine's own symbols
 * over the picture of the reward table.
 */
#include "screens/slot/popups.h"

#include <array>

#include "app/app.h"
#include "base/amounts.h"
#include "screens/shared/machine_popup.h"
#include "screens/shared/spin_history.h"
#include "screens/slot/reel_window.h"

namespace vemora::slot {
namespace {

constexpr std::array slotHistoryCodes{"Thua", "Đập Hũ", "Miễn Phí", "Thắng"};

std::string describe(std::optional<int> code) {
    // The code is an index into the texts, so 1 gives "Đập Hũ". A missing, negative or too large
    // code gives an empty cell.
    return code && *code >= 0 && *code < std::ssize(slotHistoryCodes) ? slotHistoryCodes[*code] : "";
}

void showHistory(Group& layer, App& app, std::string title, const HistoryList& list) {
    auto& popup = layer.add<MachinePopup>(app, {.title = std::move(title)});
    addHistoryFrame(popup, app);
    addHistoryTable(popup, app, list);
}

}  // namespace

void initMyHistory(Group& layer, App& app, const std::vector<net::SpinHistoryEntry>& spins) {
    using enum Align;
    HistoryList list{{{"ID", 100, left},
                      {"Thời gian", 235, left},
                      {"Mức đặt", 160, left},
                      {"Trừ", 145, left},
                      {"Cộng", 145, left},
                      {"Mô Tả", 115, left}},
                     {}};
    const auto amount = [](Money value) { return formatValue(value, shortAmountLimit); };
    for (const auto& spin : spins) {
        // The cells must keep the order of the columns above. An entry without a deducted amount
        // shows the text for 0.
        list.rows.push_back({spin.id, spin.time, amount(spin.bet), amount(spin.sub.value_or(0)), amount(spin.add),
                             describe(spin.code)});
    }
    showHistory(layer, app, "LỊCH SỬ QUAY", list);
}

void initJackpotHistory(Group& layer, App& app, const std::vector<net::JackpotEntry>& winners) {
    showHistory(layer, app, "LỊCH SỬ ĐẬP HŨ", jackpotWinners(winners, shortAmountLimit));
}

void initHelp(Group& layer, App& app, net::RoomId machine) {
    const Image& table =
        showRewardTable(layer, app, app.assets.getImageFromFrameAndIndex("slot_rewardTable"), {616, 468});
    const Box box = table.bounds();
    const auto addSymbol = [&](int symbol, double size, Vec2 top) {
        // The symbols become siblings of the table picture, since their places are worked out from
        // its bounds.
        table.parent()->add<Image>(
            {.picture = symbolPicture(app, machine, symbol), .size = {size, size}, .at = top, .anchor = anchors::top});
    };
    // Symbols 1 to 3 start 10, 168 and 326 below the table's top, so the last ends at 454 of 468.
    for (int row = 0; row < 3; ++row) addSymbol(1 + row, 128, {box.left + 84, box.top + 10 + 158 * row});
    // Symbols 4 to 7 are smaller and closer: they start at 8, 128, 248 and 368, and the last ends
    // at 456.
    for (int row = 0; row < 4; ++row) addSymbol(4 + row, 88, {box.centre().x + 150, box.top + 8 + 120 * row});
}

}  // namespace vemora::slot
