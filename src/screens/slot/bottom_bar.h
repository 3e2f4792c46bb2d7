#pragma once

#include "base/money.h"
#include "engine/text.h"
#include "screens/shared/spin_controls.h"
#include "screens/slot/control_bar.h"

namespace vemora::slot {

/// The reward table, the lines, the stakes, the last win and the spin controls.
class BottomBar : public ControlBar {
public:
    struct Options {
        Money bet = 0;  ///< For one line.
        std::function<void()> onHelp;
        std::function<void()> onLines;
        std::function<void()> onSpin;  ///< Also when auto spin is turned on.
    };

    BottomBar(App& app, Options options);

    void updateBetValue(int lines, int freeSpins);
    void showWin(Money amount);
    AutoSpinSwitch& autoSpin() const { return *autoSpin_; }
    /// The top of the row of controls, of all but the spin button at its end: above it the bar only frames them.
    double controlsTop() const;

private:
    Text& addValue(const Node& plate, std::string text = {});

    Money bet_;
    Weak<Text> lineValue_;
    Weak<Text> totalValue_;
    Weak<Text> winValue_;
    Weak<Text> freeSpinValue_;
    Weak<AutoSpinSwitch> autoSpin_;
};

}  // namespace vemora::slot
