#pragma once

#include <string>
#include <vector>

#include "engine/group.h"
#include "engine/picture.h"
#include "engine/text.h"

namespace vemora {

class App;
class ScrollView;

/// Captions over a list of rows that scrolls. A text too wide for its column is set smaller.
class ColumnTable : public Group {
public:
    struct Column {
        std::string caption;
        double width = 1;  ///< In proportion to the others.
        Align align = Align::center;
    };
    struct Options {
        std::vector<Column> columns;
        Box box;  ///< Header and list together.
        /// With a bar behind the captions, lines divide rows and columns. Without, the table is plain text.
        Picture headerBar;
        double headerHeight = 45;
        Font captionFont = Font::regular;
        double captionSize = 29;
        Color captionColor;
        double rowHeight = 60;
        double cellSize = 22;
    };

    ColumnTable(App& app, Options options);

    /// One text for each column; an empty one leaves its cell free. The row's origin is its top-left corner.
    Group& addRow(const std::vector<std::string>& cells);
    /// Where the cell of a column, counted from 0, lies in a row.
    Box cell(std::size_t column) const;

    ScrollView& list() const { return list_; }

private:
    void addHeader();

    Options options_;
    Color cellColor_;
    std::vector<double> edges_;  // Of the columns, from 0 to the table's width.
    ScrollView& list_;
    int rowCount_ = 0;
};

}  // namespace vemora
