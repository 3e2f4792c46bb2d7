/*
 * Shows a table of agents, with a link button and a transfer button for each. Selecting the tab
 * requests the configuration, and the answer either fills the table or puts up a notice that the
 * function is locked. Once a table is shown the tab stops asking; until then each selection asks
 * again. A transfer is not made here: the agent's user id goes to the callback given at
 * construction.
 */
#include "screens/payment/topup/agents_tab.h"

#include "app/app.h"
#include "engine/shape.h"
#include "kit/column_table.h"
#include "kit/kavo_button.h"
#include "kit/kavo_loading.h"
#include "net/velt_client.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "screens/payment/furniture.h"

namespace vemora::payment {
namespace {

constexpr double margin = 11;
constexpr double headerHeight = 60;
constexpr double bandHeight = 74;
constexpr double bandGap = 10;
constexpr int fewestRows = 10;
constexpr std::size_t buttonColumn = 4;

void addShade(Group& parent, Vec2 topLeft, Size size, double opacity) {
    parent.add<Rect>(
        {.size = size, .at = topLeft, .anchor = anchors::topLeft, .color = colors::black, .alpha = opacity});
}

}  // namespace

AgentsTab::AgentsTab(const TabHost& host, TransferAction onTransfer)
    : TopupTab(host), onTransfer_(std::move(onTransfer)) {
    scope() += app_.client.addRequestListener(net::onGetDealerConfigureDone,
                                              [this](auto, const auto& record) { onGetDealerConfigureDone(record); });
}

void AgentsTab::selected() {
    if (holdsAgents_) return;
    loading_.show();
    app_.client.getDealerConfigure();
}

void AgentsTab::onGetDealerConfigureDone(const std::optional<net::DealerConfigRecord>& record) {
    loading_.hide();
    // Takes away the notice or table of an earlier answer, so that the new one is not drawn over
    // it.
    clear();
    // A missing record, a record without an agency list and a locked one all end in the notice.
    holdsAgents_ = record && record->agency && !record->locked;
    if (holdsAgents_) return showTable(*record->agency);
    addLabel(*this,
             {.text = "Chức năng đang tạm khoá", .size = normalFontSize, .at = {panel_.width / 2, panel_.height / 2}});
}

void AgentsTab::showTable(const std::vector<net::AgentEntry>& agents) {
    const Box box{margin, margin, panel_.width - margin, panel_.height - margin};
    addShade(*this, {box.left, box.top}, {box.width(), headerHeight}, 0.8);
    // The last column has room to spare at its right, where the mini-game launcher starts out.
    auto& table = add<ColumnTable>(
        app_, {.columns = {{"STT", 94}, {"ĐẠI LÝ", 200}, {"SỐ ĐIỆN THOẠI", 256}, {"ĐỊA CHỈ", 180}, {"FACEBOOK", 430}},
               .box = box,
               .headerHeight = headerHeight,
               .captionFont = fontStyleBold,
               .captionSize = 26,
               .captionColor = amountColor,
               .rowHeight = bandGap + bandHeight});
    // A row is 84 high: a gap of 10, then a band of 74. Starting the cell at 10 keeps its content
    // on the band and out of the gap.
    const auto cell = [&table](std::size_t column) {
        Box onBand = table.cell(column);
        onBand.top = bandGap;
        return onBand;
    };
    // Starts at 1 because a divider stands on the left edge of its column, and the first column
    // needs none. It is 2 wide and begins 1 before the edge, so it straddles it.
    for (std::size_t column = 1; column <= buttonColumn; ++column)
        addShade(table, {cell(column).left - 1, 0}, {2, box.height()}, 0.8);

    // Three agents still give ten rows, seven of them blank bands; agents beyond longestList are
    // not shown. std::clamp requires that fewestRows does not exceed longestList.
    const auto rows = std::clamp<std::size_t>(agents.size(), fewestRows, longestList);
    for (std::size_t index = 0; index < rows; ++index) {
        Group& row = table.addRow({});
        addShade(row, {0, bandGap}, {box.width(), bandHeight}, index % 2 == 0 ? 0.3 : 0.2);
        if (index >= agents.size()) continue;
        const net::AgentEntry& agent = agents[index];
        // The texts stand in the order of the first four columns, and column counts along with
        // them; the fifth is left to addButtons().
        for (std::size_t column = 0; const auto& text : {std::to_string(index + 1), agent.name, agent.tel, agent.add}) {
            addCell(row, cell(column++), text, 26);
        }
        addButtons(row, cell(buttonColumn), agent);
    }
}

void AgentsTab::addButtons(Group& row, const Box& cell, const net::AgentEntry& agent) {
    const double middle = cell.centre().y;
    addImageButton(row, app_, app_.assets.frame("button", "btn_fb_small"), {66, 66}, {cell.left + 46, middle},
                   [this, link = agent.fb] {
                       if (!link.empty()) app_.platform.device.openUrl(link);
                   });
    row.add<kavo_button>(app_, {.defaultSrc = app_.assets.frame("button", "btn_long"),
                                .size = {220, 66},
                                .text = "Chuyển Ruvo",
                                .fontSize = 26,
                                .at = {cell.left + 198, middle},
                                .onRelease = [this, id = agent.userId] { onTransfer_(id); }});
}

}  // namespace vemora::payment
