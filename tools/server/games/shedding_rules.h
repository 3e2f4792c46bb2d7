#pragma once

#include <optional>

#include "rules/play_type.h"
#include "server/games/card_lists.h"

namespace vemora::server {

enum class Shedding { tienLen, sam };

/// Cards that may be put on the table together.
struct Play {
    rules::PlayType type = rules::PlayType::none;
    Cards cards;       ///< In the order of a hand.
    int strength = 0;  ///< Decides between plays of one type and size.

    bool isTwos() const { return cards.front().card == 2; }
};

/// Stricter than the client's check of the shape: no 2 in consecutive pairs, no second ace in a straight.
std::optional<Play> judge(Shedding game, Cards cards);

/// Whether `play` may be put on `table`: the same shape but higher, or a bomb on 2s or on a lesser bomb.
bool beats(Shedding game, const Play& play, const Play& table);

/// Whether a dealt hand wins without being played.
bool winsAtOnce(Shedding game, CardSpan hand);

/// What a computer player puts on `table`, or leads with; nothing for a pass. `nextIsOnLastCard` calls for high cards.
std::optional<Play> choosePlay(Shedding game, const Cards& hand, const std::optional<Play>& table,
                               bool nextIsOnLastCard);

}  // namespace vemora::server
