#pragma once

#include "app/services/mini_games.h"
#include "base/weak.h"

namespace vemora {
class App;
}

namespace vemora::minigames {

class MiniGamePanel;
class TaiXiu;

/// Keeps track of the games that float above the scenes, of each of which there is at most one.
class FloatingGames : public MiniGames {
public:
    explicit FloatingGames(App& app);

    bool isBuilt() const override { return true; }
    void prepareTaiXiu() override;
    void open(MiniGame game) override;
    void destroyAll() override;

private:
    template <typename Panel>
    void reopen(Weak<MiniGamePanel>& panel);

    App& app_;
    Weak<TaiXiu> taiXiu_;
    Weak<MiniGamePanel> miniPoker_;
    Weak<MiniGamePanel> luckySpin_;
};

}  // namespace vemora::minigames
