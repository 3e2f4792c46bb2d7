#pragma once

#include "engine/group.h"
#include "net/games/slot.h"
#include "screens/shared/held_balances.h"
#include "screens/shared/money_outcome.h"
#include "screens/slot/pay_lines.h"

namespace vemora {
class App;
class ChipRain;
}  // namespace vemora

namespace vemora::slot {

class BottomBar;
class ReelWindow;
class SlotScene;
class TopBar;

/// The slot machine: it asks the server for a spin, plays the answer on the reels, then shows the win line by line.
class ingame_SLOT : public Group {
public:
    ingame_SLOT(App& app, SlotScene& ingame);

    void showBalance(Money balance);
    /// The scene is going: a spin still on show writes its balance now.
    void payOut();
    /// Clears the place of a toast.
    void makeWayForToast();

private:
    /// The `deal` of a spin request.
    enum class PlayMode { trial = 0, real = 1 };

    /// What went out with the latest spin request; the controls may change while it is under way.
    struct Order {
        PlayMode playMode = PlayMode::real;
        int lines = lineCount;
    };

    void initBackground();
    void initBars();
    void startListener();

    void back();
    void leave();
    void switchMode();
    void askForMyHistory();
    void initSelectLine();
    void updateBetValue();

    void startMatch();
    void resetAll();
    void onUpdatePeersDone(net::ResultCode result, net::RoomAction type, const net::slot::SlotAnswer& answer);
    void onSpinAnswer(net::ResultCode result, const std::optional<net::slot::SlotSpinResult>& outcome);
    void showWin();
    void showNextLine(Timer& cycle);

    App& app_;
    SlotScene& ingame_;
    Weak<ReelWindow> window_;
    Weak<TopBar> topBar_;
    Weak<BottomBar> bottomBar_;
    Weak<ChipRain> chipRain_;
    Weak<Group> winBanner_;
    Handle showLineTimer_;

    Lines listSelectedLine_ = linesFrom(1);
    PlayMode playMode_ = PlayMode::real;
    int freeSpins_;
    Order order_;
    net::slot::SlotSpinResult resultSpin_;
    HeldBalances heldBalance_;
    MoneyAction realSpin_;
    bool isSpin_ = false;    // From the answer until a second after the reels have stopped.
    bool autoQuit_ = false;  // The player wants to leave after the spin.
};

}  // namespace vemora::slot
