/*
 * Finds what the client knows of a zone in a fixed table, by exact and case-sensitive name.
 */
#include "screens/shared/lobby_names.h"

#include <algorithm>

namespace vemora {
namespace {

using enum LobbyName::Layout;
using enum LobbyName::Road;

constexpr LobbyName unknown{.isListed = false};

// Fields left out keep their defaults: PHOM_SOLO has no zonePriority and offers stakes, and
// Xeng_Hoaqua is listed under the title UNKNOWN but not joinable.
constexpr LobbyName lobbyNames[] = {
    {"TLMNDL", "TIẾN LÊN MIỀN NAM ", subLobby, 20},
    {"SLOT", "SLOT", chooser, 19, slotRooms},
    {"MAUBINH", "MẬU BINH", chooser, 18},
    {"XOCDIA", "XÓC ĐĨA", chooser, 17, diceRooms},
    {"PHOM", "PHỎM", subLobby, 16},
    {"BAUCUA", "BẦU CUA", chooser, 15, diceRooms},
    {"SAM", "SÂM", subLobby, 14},
    {"BACAY", "BA CÂY", chooser, 13},
    {"LIENG", "LIÊNG", chooser, 12},
    {"BACAY_GA", "BA CÂY GÀ", chooser, 11},
    {"TLMNDL_SOLO", "TIẾN LÊN MIỀN NAM SOLO", chooser},
    {"PHOM_SOLO", "PHỎM SOLO", chooser},
    {"SAM_SOLO", "SÂM SOLO", chooser},
    {.name = "TLMN", .title = "TIẾN LÊN MIỀN NAM", .isListed = false},
    {.name = "Xeng_Hoaqua"},
};

}  // namespace

const LobbyName& lobbyNamed(std::string_view name) {
    const auto found = std::ranges::find(lobbyNames, name, &LobbyName::name);
    // Both results live as long as the program, so a caller may keep the reference.
    return found == std::end(lobbyNames) ? unknown : *found;
}

}  // namespace vemora
