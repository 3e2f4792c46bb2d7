#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/sprite.h"
#include "kit/chip_tray.h"
#include "screens/dice/door.h"

namespace vemora::dice {

/// The four chips of a table in this currency, the smallest first.
ChipTray::Values listChip(ChipType currency);

/// A chip on the table. It tumbles twice, then lies showing its value.
class Chip : public Sprite {
public:
    Chip(App& app, const std::shared_ptr<ImageSheet>& sheet, ChipType currency, std::size_t column);

    const std::size_t column;       ///< The position of its value in listChip.
    int potNo = 0;                  ///< Its door; 0 once it is on its way off the table.
    std::optional<net::UserId> id;  ///< Whose it is, where that is known.
};

/// What the house adds to a winning door.
struct PayIn {
    int door = 0;
    Money mine = 0;
    Money others = 0;
};

/// The layer of all chips on the table, and their flights. Until the chips' picture is decoded beside the frame, what
/// is asked of it waits, in order: a clearing of the table drops what waits before it, and beyond `mostWaiting` the
/// oldest give way, as the oldest chips do on the table.
class Chips : public Group {
public:
    /// Where chips come from and go to.
    struct Places {
        Vec2 seat;
        Vec2 otherPlayers;
        Vec2 dealer;  ///< The foot of the house's name, behind which its chips wait.
    };

    static constexpr std::size_t mostWaiting = 800;

    Chips(App& app, ChipType currency, const Doors& doors, Places places);

    std::size_t waitingCount() const { return waiting_.size(); }

    void flyIn(net::UserId bettor, int door, Money amount);
    /// Puts the chips on the door at once.
    void place(std::optional<net::UserId> bettor, int door, Money amount);
    void giveBack(net::UserId bettor);
    /// The house takes the losing doors and pays into the winning ones, whose chips then go to their owners.
    void payOut(const std::vector<PayIn>& winners);
    void clearTable();

private:
    /// True when `action` has to wait for the picture, and waits.
    bool waitsFor(std::function<void()> action);
    std::vector<Chip*> addChips(std::optional<net::UserId> id, int door, Money amount);
    std::vector<Chip*> chipsOnDoors() const;
    Vec2 nextPlace(const Chip& chip);
    Vec2 homeOf(std::optional<net::UserId> id) const;

    App& app_;
    const ChipType currency_;
    const Doors& doors_;
    const Places places_;
    std::shared_ptr<ImageSheet> sheet_;  // Cut once for the table's chips.
    bool isReady_ = false;
    std::deque<std::function<void()>> waiting_;
    std::array<std::array<int, 4>, net::doorCount> stackHeights_{};
};

}  // namespace vemora::dice
