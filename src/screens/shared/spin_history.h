#pragma once

#include <string>
#include <vector>

#include "kit/column_table.h"
#include "net/games/spin_history.h"

namespace vemora {

/// A list of past spins or jackpots, as texts.
struct HistoryList {
    std::vector<ColumnTable::Column> columns;
    std::vector<std::vector<std::string>> rows;
};

/// Amounts from `limit` up are given in thousands.
HistoryList jackpotWinners(const std::vector<net::JackpotEntry>& winners, Money limit);

// `popup` is a wide card with its origin at its centre.

void addHistoryFrame(Group& popup, App& app);
ColumnTable& addHistoryTable(Group& popup, App& app, const HistoryList& list);

}  // namespace vemora
