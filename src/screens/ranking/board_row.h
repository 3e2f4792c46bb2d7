#pragma once

#include "engine/group.h"
#include "net/ranking.h"

namespace vemora {
class App;
}

namespace vemora::ranking {

/// A player's place on a board. Its origin is its top-left corner, and all of it takes touches.
class BoardRow : public Group {
public:
    static constexpr double pitch = 122;

    struct Options {
        Vec2 at;
        double width = 0;
        double valueRight = 0;    ///< The value column ends no further right.
        bool showsLevel = false;  ///< The level in the board's game, in place of the premium balance.
        bool isOwn = false;       ///< The fixed row under the list.
    };

    BoardRow(App& app, const net::LeaderboardRow& entry, const Options& options);

private:
    void addPlace(int position, bool isOwn);
    void addPlayer(const net::LeaderboardRow& entry, bool isOnline);
    void addLevel(const net::LeaderboardRow& entry, double right);
    void addText(std::string text, double size, Vec2 at, Vec2 anchor, double fitWidth);

    App& app_;
};

}  // namespace vemora::ranking
