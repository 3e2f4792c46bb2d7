#pragma once

#include "kit/count_up_text.h"
#include "screens/slot/control_bar.h"

namespace vemora::slot {

/// The way out, trial or real play, the balance, the jackpot and the two histories.
class TopBar : public ControlBar {
public:
    struct Options {
        Money balance = 0;
        Money jackpot = 0;
        std::function<void()> onBack;
        std::function<void()> onSwitchMode;
        std::function<void()> onMyHistory;
        std::function<void()> onJackpotHistory;
    };

    TopBar(App& app, Options options);

    /// Where the mini-game launcher rests: at the right end of the row, which the controls leave free.
    static Vec2 launcherLane(const ScreenArea& screen);

    /// The button offers the other mode, and a banner tells of trial play.
    void showMode(bool isTrial);
    CountUpText& chipValue() const { return *chipValue_; }
    CountUpText& jackpotValue() const { return *jackpotValue_; }

private:
    CountUpText& addAmount(std::string_view icon, Size iconSize, Money amount, double width);
    Group& addTrialBanner();

    Weak<kavo_button> btnMode_;
    Weak<CountUpText> chipValue_;
    Weak<CountUpText> jackpotValue_;
    Weak<Group> trialGroup_;
};

}  // namespace vemora::slot
