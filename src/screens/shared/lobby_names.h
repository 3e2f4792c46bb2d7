#pragma once

#include <optional>
#include <string_view>

namespace vemora {

/// What the client knows of a zone by its lobby name. The game that a name plays is net::gameKeyOf(name).
struct LobbyName {
    /// What the table chooser offers.
    enum class Layout { stakes, diceRooms, slotRooms };
    /// Where a tap in the live lobby leads.
    enum class Road { none, chooser, subLobby };

    std::string_view name;
    std::string_view title = "UNKNOWN";
    Road road = Road::none;
    std::optional<int> zonePriority;  ///< The place in the live lobby's grid, the highest first.
    Layout layout = Layout::stakes;
    bool isListed = true;  ///< False for a name that no lobby ever draws.

    bool isJoinable() const { return road != Road::none; }
    bool isSolo() const { return name.ends_with("_SOLO"); }
};

/// For a name that the client does not know, a row that is neither listed nor joinable.
const LobbyName& lobbyNamed(std::string_view name);

}  // namespace vemora
