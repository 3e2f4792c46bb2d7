#pragma once

#include <functional>
#include <vector>

#include "base/money.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/text.h"

namespace vemora {
class App;
}

namespace vemora::table {

/// A seat's stake: the plate with the amount, and the chips on it. It has the scene's coordinates.
class BetStack : public Group {
public:
    struct Options {
        Vec2 avatar;  ///< Where the chips come from.
        Vec2 corner;  ///< The plate's lower corner on the side where the chips stand.
        bool isRightAligned = true;
    };
    enum class Outcome { win, lose };

    /// Chips that leave the seat fly in `root`.
    BetStack(App& app, Group& root, const Options& options);

    Money bet() const { return bet_; }
    /// The plate with the amount, which the chips stand on.
    Box plateBox() const { return bgBet_.bounds(); }
    void setBetValue(Money amount);
    /// Replaces the chips by those of the amount; 0 leaves an empty stack.
    void initBetChip(Money amount);
    /// Does nothing before the first initBetChip.
    void addBetChip(Money amount);
    /// The amount on the plate and its chips.
    void show(Money amount);
    /// From the bottom up.
    std::vector<Image*> chipImage() const;
    /// The top of the plate, or of the chips that rest on it.
    double top() const;

    /// One chip of each value in the amount flies to `target`. `done` runs after the last, and never without any.
    void initChickenChip(Money amount, Vec2 target, std::function<void()> done = {});
    /// A winner gets copies of the stack from `other`; a loser's stack flies there.
    void initEndMatchChip(Vec2 other, Outcome outcome);

private:
    App& app_;
    Group& root_;
    Options options_;
    Image& bgBet_;
    Text& betValue_;
    Weak<Group> chips_;
    Money bet_ = 0;
};

}  // namespace vemora::table
