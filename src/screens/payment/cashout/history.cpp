/*
 * Fills the history page from the server's records, one numbered row for each in the order
 * received, or with a single line of text when there are none. Each call builds the page anew, so
 * it can be repeated whenever an answer comes.
 */
#include "screens/payment/cashout/history.h"

#include <array>

#include "app/app.h"
#include "base/amounts.h"
#include "kit/column_table.h"
#include "screens/payment/furniture.h"

namespace vemora::payment {
namespace {

constexpr double margin = 28;

// The status is an index into the texts: 0 gives the first and 4 the last, while 5, -1 or no
// status gives an empty cell. The check for a value must come before it is read.
std::string statusText(std::optional<int> status) {
    constexpr std::array texts{"Chưa xử lý", "Được chấp nhận", "Đã nhận thưởng", "Bị từ chối", "Lỗi"};
    return status && *status >= 0 && *status < std::ssize(texts) ? texts[*status] : "";
}

std::string orPlaceholder(const std::optional<std::string>& text) {
    return text.value_or("xxx");
}

}  // namespace

void showHistory(Group& page, App& app, const Box& panel, const std::vector<net::CashoutRecord>& records) {
    // Cleared before the test for no records, so an earlier table does not stay beneath the
    // notice.
    page.clear();
    if (records.empty()) {
        addLabel(page, {.text = "Bạn chưa có lịch sử đổi thưởng nào", .size = normalFontSize, .at = panel.centre()});
        return;
    }

    auto& table = page.add<ColumnTable>(
        app, {.columns = {{"STT", 7},
                          {"Mã số", 14},
                          {"Sản phẩm", 23},
                          {"Ruvo", 12},
                          {"Trạng thái", 18},
                          {"T/g yêu cầu", 19},
                          {"T/g cập nhật", 19}},
              .box = {panel.left + margin, panel.top + margin, panel.right - margin, panel.bottom - margin},
              .headerBar = app.assets.frame("frame", "thanhct"),
              .headerHeight = 54,
              .captionFont = fontStyleBold,
              .captionSize = 25});
    for (int number = 0; const auto& record : records) {
        // Counts from 1 and stops before drawing row 201.
        if (++number > longestList) break;
        table.addRow({std::to_string(number), orPlaceholder(record.code), orPlaceholder(record.item),
                      convert_number(record.gold), statusText(record.status), record.requestDate, record.processDate});
    }
}

}  // namespace vemora::payment
