#pragma once

#include <string_view>

namespace vemora::table {

enum class SeatLayout { solo, four, nine, casino };

/// What the frame does differently from one lobby to the next.
struct TableKind {
    std::string_view lobbyName;
    std::string_view title;
    SeatLayout layout = SeatLayout::four;
    bool countsCards = false;  ///< A refresh shows how many cards the other players hold.
    bool keepsHand = false;    ///< The hand stays on show through a reconnect.

    bool isDice() const { return layout == SeatLayout::casino; }

    /// A plain table of four for an unknown name.
    static const TableKind& of(std::string_view lobbyName);
};

}  // namespace vemora::table
