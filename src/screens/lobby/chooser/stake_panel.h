#pragma once

#include <functional>
#include <map>
#include <vector>

#include "base/money.h"
#include "engine/group.h"

namespace vemora {
class App;
struct TableChooserParams;
}  // namespace vemora

namespace vemora::lobby {

using JoinRoom = std::function<void(Money bet, ChipType type)>;

/// A zone's title over its stakes: a tab for each currency or, for a dice game, its two rooms. Its origin is the
/// panel's centre.
class StakePanel : public Group {
public:
    static constexpr Size panelSize{860, 422};

    StakePanel(App& app, const TableChooserParams& zone, Vec2 at, JoinRoom onJoin);

private:
    struct Tab {
        Weak<Node> selected;
        Weak<Node> unselected;
        Weak<Node> grid;
    };

    void addDiceRooms();
    void addTab(ChipType currency, const char* caption, double centre);
    void addGrid(ChipType currency, const std::vector<Money>& stakes, const std::vector<Money>& available);
    void addStake(Group& grid, Vec2 at, Money bet, ChipType currency, bool isOpen);
    void select(ChipType currency);

    App& app_;
    JoinRoom onJoin_;
    std::map<ChipType, Tab> tabs_;
};

}  // namespace vemora::lobby
