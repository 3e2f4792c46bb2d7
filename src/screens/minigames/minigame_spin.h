#pragma once

#include "engine/image.h"
#include "engine/text.h"
#include "screens/minigames/mini_game_panel.h"

namespace vemora::minigames {

/// The lucky wheel: two wheels that turn against each other and stop with the won segments under the hub's pointer.
class minigame_spin : public MiniGamePanel {
public:
    explicit minigame_spin(App& app);

private:
    void send(net::MiniGameAction action) override;
    HistoryList myHistory(const std::vector<net::SpinHistoryEntry>& spins) const override;

    void initGUI();
    Image& addLayer(std::string_view frame);
    void addHub();
    void showPrice();

    void spin(const net::LuckyWheelResult& resultSpin);
    void turn(Node& wheel, double target, double time, std::function<void()> onRest = {});
    void result(const net::LuckyWheelResult& resultSpin);
    void setupChipChangeUI(const net::LuckyWheelResult& resultSpin);

    Weak<Image> rim_;
    Weak<Image> outerWheel_;
    Weak<Image> innerWheel_;
    Weak<Image> highlight_;
    Weak<Text> btnSpinValue_;
};

}  // namespace vemora::minigames
