#pragma once

#include <string>
#include <vector>

#include "screens/table/card.h"
#include "screens/table/seat/seat.h"

namespace vemora::comparing {

/// What the three compared rows of a seat take, their badges left out.
Box comparedRows(const table::Seat& seat);

/// What a player says about a compared row, which counts from 0: its category, and the chi won or lost.
std::string rowText(const net::ChiResult& result, std::size_t row);

/// One compared row beside its seat. The badge with the chi won or lost appears when the cards have landed.
class ComparedRow : public Group {
public:
    struct Options {
        Cards cards;
        std::size_t row = 0;
        int numOfChiTaken = 0;
        std::vector<Vec2> origins;  ///< Where the cards fly from; the seat for those that have none.
    };

    ComparedRow(App& app, const table::Seat& seat, const Options& options);

private:
    void initChiTaken(App& app, int count, Vec2 centre);
};

}  // namespace vemora::comparing
