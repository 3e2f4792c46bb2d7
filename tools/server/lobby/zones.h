#pragma once

#include <span>
#include <string_view>

#include "server/core/protocol.h"

namespace vemora::server {

/// The game categories; a zone's `gameId` is its category.
enum class Category { Card = 1, Casino = 2, Slot = 3 };

/// One lobby of one game.
struct Zone {
    int id = 0;
    std::string_view name;   ///< The lobby name: a game key, or one with "_SOLO".
    std::string_view title;  ///< As players read it.
    Category category = Category::Card;
    int seats = 0;                                 ///< A room's `max_player`.
    int stakesToSit = 0;                           ///< The balance that a player needs, in stakes.
    AchievementType feat = AchievementType::DRAW;  ///< What the zone's third badge counts.
    bool hot = false;
};

std::span<const Zone> zones();
const Zone* findZone(std::int64_t id);
const Zone* findZone(std::string_view name);

/// The stakes that the zone's rooms are played for, lowest first.
std::vector<Money> stakesOf(const Zone& zone, ChipType currency);

}  // namespace vemora::server
