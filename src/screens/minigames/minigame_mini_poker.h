#pragma once

#include "screens/minigames/mini_game_panel.h"
#include "screens/minigames/stake_bar.h"

namespace vemora {
class AutoSpinSwitch;
class ReelBank;
}  // namespace vemora

namespace vemora::minigames {

/// Mini poker: five card reels, played in either currency at three stakes, each with a room and a jackpot of its own.
class minigame_mini_poker : public MiniGamePanel {
public:
    explicit minigame_mini_poker(App& app);

private:
    void send(net::MiniGameAction action) override;
    HistoryList myHistory(const std::vector<net::SpinHistoryEntry>& spins) const override;
    ChipType currency() const override { return stake_.playMode; }
    void showRoom() override { stakeBar_->showCurrency(stake_.playMode); }

    void initBackground();
    void initControls();
    void initColumn();
    void initJackpotPlate();
    void initHelp();

    void changeStake(Stake stake);
    void spin(const net::MiniPokerResult& resultSpin);
    void result(const net::MiniPokerResult& resultSpin);

    Stake stake_;
    ChipType orderedIn_ = ChipType::gold;  // The currency of the latest spin request, whose answer does not name it.
    Weak<StakeBar> stakeBar_;
    Weak<AutoSpinSwitch> autoSpin_;
    Weak<ReelBank> reels_;
    Handle showLineTimer_;
};

}  // namespace vemora::minigames
