/*
 * Gives each lobby name its constant record of how the table's frame differs there. The records
 * are a compile-time array, and a lookup hands out a reference to an entry or to one shared
 * default, so the result stays valid for the whole run.
 */
#include "screens/table/table_kind.h"

#include <algorithm>

namespace vemora::table {
namespace {

constexpr TableKind kinds[]{
    {.lobbyName = "TLMN", .title = "TIẾN LÊN", .countsCards = true},
    {.lobbyName = "TLMNDL", .title = "TIẾN LÊN", .countsCards = true},
    {.lobbyName = "TLMNDL_SOLO", .title = "TIẾN LÊN SOLO", .layout = SeatLayout::solo},
    {.lobbyName = "SAM", .title = "SÂM", .countsCards = true},
    {.lobbyName = "SAM_SOLO", .title = "SÂM SOLO", .layout = SeatLayout::solo},
    {.lobbyName = "PHOM", .title = "PHỎM"},
    {.lobbyName = "PHOM_SOLO", .title = "PHỎM SOLO", .layout = SeatLayout::solo},
    {.lobbyName = "BACAY", .title = "BA CÂY", .layout = SeatLayout::nine, .keepsHand = true},
    {.lobbyName = "BACAY_GA", .title = "BA CÂY GÀ", .layout = SeatLayout::nine, .keepsHand = true},
    {.lobbyName = "LIENG", .title = "LIÊNG", .layout = SeatLayout::nine, .keepsHand = true},
    {.lobbyName = "MAUBINH", .title = "MẬU BINH", .keepsHand = true},
    {.lobbyName = "XOCDIA", .layout = SeatLayout::casino},
    {.lobbyName = "BAUCUA", .layout = SeatLayout::casino},
};
// Keeps the defaults of TableKind: empty names, four seats, no card counts, hand not kept.
constexpr TableKind unknownKind;

}  // namespace

const TableKind& TableKind::of(std::string_view lobbyName) {
    // The match is exact, so "SAM" does not find "SAM_SOLO".
    const auto found = std::ranges::find(kinds, lobbyName, &TableKind::lobbyName);
    return found == std::end(kinds) ? unknownKind : *found;
}

}  // namespace vemora::table
