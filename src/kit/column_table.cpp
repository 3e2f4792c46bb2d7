/*
 * Lays out a header and a scrolling list on one shared set of column edges, so that captions and
 * cells line up. The edges are worked out once in the constructor; addRow() then appends rows and
 * lengthens the list. The header bar also decides whether dividing lines are drawn.
 */
#include "kit/column_table.h"

#include "app/app.h"
#include "engine/image.h"
#include "engine/widgets/scroll_view.h"
#include "kit/labels.h"

namespace vemora {
namespace {

constexpr double cellMargin = 10;
constexpr double ruleWidth = 2;

// Sums the widths and stretches them to the box: widths 1, 2 and 1 in a box 400 wide give 0, 100,
// 300 and 400. There is one edge more than there are columns.
std::vector<double> columnEdges(const ColumnTable::Options& options) {
    std::vector<double> edges{0};
    for (const auto& column : options.columns) edges.push_back(edges.back() + column.width);
    // Keeps the division below from being one by zero when there are no columns or all widths are
    // 0.
    const double total = std::max(edges.back(), 1e-9);
    for (double& edge : edges) edge *= options.box.width() / total;
    return edges;
}

void addCellText(Group& row, const Box& cell, Align align, Text::Options text) {
    text.anchor = align == Align::left ? anchors::left : align == Align::right ? anchors::right : anchors::centre;
    text.fitWidth = cell.width() - 2 * cellMargin;
    // The anchor's x picks the place within the margins: a cell from 0 to 100 puts its text at 10,
    // 50 or 90 for left, centre or right.
    text.at = {cell.left + cellMargin + text.anchor.x * text.fitWidth, cell.centre().y};
    row.add<Text>(std::move(text));
}

}  // namespace

// The base reads the box before the options are moved from. Members are set in the order of their
// declaration, so edges_ must stay declared after options_, and list_ after both.
ColumnTable::ColumnTable(App& app, Options options)
    : Group(app.engine, {options.box.left, options.box.top}),
      options_(std::move(options)),
      cellColor_(app.theme.mainTextColor),
      edges_(columnEdges(options_)),
      list_(add<ScrollView>({.size = {options_.box.width(), options_.box.height() - options_.headerHeight},
                             .topLeft = {0, options_.headerHeight}})) {
    addHeader();
}

Box ColumnTable::cell(std::size_t column) const {
    // A column beyond the last throws. The box is relative to the row, so its top is 0.
    return {edges_.at(column), 0, edges_.at(column + 1), options_.rowHeight};
}

void ColumnTable::addHeader() {
    const double height = options_.headerHeight;
    if (options_.headerBar) {
        add<Image>({.picture = options_.headerBar, .size = {edges_.back(), height}, .anchor = anchors::topLeft});
    }
    for (std::size_t index = 0; const Column& column : options_.columns) {
        Box box = cell(index);
        box.bottom = height;
        addCellText(*this, box, column.align,
                    {.text = column.caption,
                     .font = options_.captionFont,
                     .size = options_.captionSize,
                     .color = options_.captionColor});
        // The index is raised on the left of the `&&` so that it also counts when there is no bar.
        // The first column gets no line before it.
        if (index++ > 0 && options_.headerBar) {
            addRule(*this, {box.left - ruleWidth / 2, 4}, {ruleWidth, height - 8}).color = options_.captionColor;
        }
    }
}

Group& ColumnTable::addRow(const std::vector<std::string>& cells) {
    // The old count places the row and the new one sets the length: with rows of 60, the third
    // lies at 120 and the list is 180 long.
    auto& row = list_.content().add<Group>(Vec2{0, rowCount_++ * options_.rowHeight});
    list_.setScrollLength(rowCount_ * options_.rowHeight);

    // Texts beyond the last column are ignored, and columns without a text stay free.
    for (std::size_t index = 0; index < std::min(cells.size(), options_.columns.size()); ++index) {
        if (cells[index].empty()) continue;
        addCellText(row, cell(index), options_.columns[index].align,
                    {.text = cells[index], .size = options_.cellSize, .color = cellColor_});
    }
    if (options_.headerBar) {
        addRule(row, {0, options_.rowHeight - ruleWidth}, {edges_.back(), ruleWidth});
        for (std::size_t index = 1; index < options_.columns.size(); ++index) {
            // Centred on the edge, and ending where the row's lower line begins.
            addRule(row, {edges_[index] - ruleWidth / 2, 0}, {ruleWidth, options_.rowHeight - ruleWidth});
        }
    }
    return row;
}

}  // namespace vemora
