#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/money.h"
#include "engine/group.h"
#include "screens/table/footprint.h"

namespace vemora {
class App;
}

namespace vemora::table {

class Seat;

inline constexpr Size topNoticeSize{526, 84};

/// What flies or shines over the whole table for a moment, such as chips on their way to a winner. It goes when the
/// last of it has.
class Flourish : public Group {
public:
    explicit Flourish(Engine& engine);
};

/// What plays above the whole table.
class Effects {
public:
    /// Flourishes beyond this many at once, which a flood of notices would start, make the oldest go: a table of nine
    /// never has as many.
    static constexpr std::size_t mostFlourishes = 36;

    /// `noticeLane` tells where a notice at the top may stand: it is centred there and no wider. `placeClear` finds
    /// the free place within a box that is nearest to where a badge or banner would rest and that `fits` accepts, if
    /// there is one.
    using PlaceClear = std::function<std::optional<Vec2>(Size, Vec2 wanted, const Box& within, const Fits& fits)>;
    Effects(App& app, Group& root, std::function<Box()> noticeLane, PlaceClear placeClear)
        : app_(app), root_(root), noticeLane_(std::move(noticeLane)), placeClear_(std::move(placeClear)) {}

    /// The chips of an amount, whatever its sign, fly from the seat to the centre and a second later to `target`.
    void initChipChangeUI(Money value, const Seat& user, std::optional<Vec2> target);
    /// The same for a game whose cards lie at the centre: the chips gather where `heap` says, each with its middle
    /// somewhere inside it.
    void initChipChangeUI(Money value, const Seat& user, std::optional<Vec2> target, const Box& heap);
    /// The banner "efx_spec_<type>" in a rain of chips, over the middle of the table or, smaller or aside, where it
    /// leaves the cards there readable.
    void initSpecialEffect(const std::string& type, Size size);
    /// The large banner "efx_<number>", for a number up to 2. It stays until it is replaced or removed.
    void initEndGameEffect(int number);
    void removeEndGameEffect();

    /// Rises from the seat to `at`, or to just above the seat's avatar, or to the free place nearest it that is nearer
    /// the seat's avatar than that of any other of `seated`, smaller where it must be.
    void showLevelUp(const Seat& seat, const std::vector<Seat*>& seated, std::optional<Vec2> at = std::nullopt);
    /// A line that drops in at the top of the screen, clear of the seats there.
    void initTopNoti(const std::string& text);
    /// What of the banners and badges now on show reaches into `area`: a notice keeps clear of them.
    std::vector<Box> shownWithin(const Box& area);

private:
    /// Where something of `size` may rest near `wanted` within `within`, and how much smaller: at the smallest and
    /// where it wanted, when nowhere is free.
    std::pair<Vec2, double> placeClear(Size size, Vec2 wanted, const Box& within, const Fits& fits = {});
    Flourish& addFlourish();

    App& app_;
    Group& root_;
    std::function<Box()> noticeLane_;
    PlaceClear placeClear_;
    Weak<Group> efxGroup_;
    Weak<Group> notice_;
    /// Each banner or badge while it lasts, with where it comes to rest: it may still be growing in.
    std::vector<std::pair<Weak<Node>, Box>> shown_;
    std::deque<Weak<Flourish>> flourishes_;
};

}  // namespace vemora::table
