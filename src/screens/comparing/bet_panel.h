#pragma once

#include <functional>
#include <vector>

#include "base/money.h"
#include "engine/group.h"
#include "engine/text.h"

namespace vemora {
class App;
}

namespace vemora::comparing {

/// The slider with which a bet or a raise is chosen in multiples of the stake. It covers the screen, and stands above
/// the button that opened it, or the nearest place from which it hides no seat. Removing it ends it without a word to
/// anybody.
class BetPanel : public Group {
public:
    struct Options {
        Money bet = 0;  ///< Shown at first; 0 stands for `minBet`.
        Money minBet = 0;
        Money maxBet = 0;
        Box button;  ///< "Xong" takes its place.
        /// What it leaves showing, smaller where it must: the players' seats.
        std::vector<Box> keepClear;
        /// Runs once, when the panel has closed: with the amount after "Xong", without one after a touch outside.
        std::function<void(std::optional<Money> amount)> onClosed;
    };

    BetPanel(App& app, Options options);

private:
    /// The centre and the scale of the panel.
    std::pair<Vec2, double> place() const;
    Money rungAt(int sliderValue) const;
    void showAmount(Money amount);
    void close(std::optional<Money> amount);

    Options options_;
    Weak<Group> panel_;
    Weak<Text> amountText_;
    Money amount_ = 0;
    bool isClosing_ = false;
};

}  // namespace vemora::comparing
