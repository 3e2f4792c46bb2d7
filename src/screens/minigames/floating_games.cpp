/*
 * Builds the floating games on the stage and holds them only weakly, so an empty reference means
 * that the game must be built anew.
 */
#include "screens/minigames/floating_games.h"

#include "app/app.h"
#include "engine/engine.h"
#include "screens/minigames/minigame_mini_poker.h"
#include "screens/minigames/minigame_spin.h"
#include "screens/minigames/tai_xiu/tai_xiu.h"

namespace vemora::minigames {

FloatingGames::FloatingGames(App& app) : app_(app) {}

template <typename Panel>
void FloatingGames::reopen(Weak<MiniGamePanel>& panel) {
    // Runs at once if no panel is open, and otherwise when the old panel's request to unsubscribe
    // is answered, so that the new panel joins only after the old one has left.
    const auto replace = [this, &panel] {
        if (panel) panel->destroy();
        panel = app_.engine.stage().add<Panel>(app_);
    };
    if (panel) return panel->unSubscribe(replace);
    replace();
}

void FloatingGames::prepareTaiXiu() {
    if (!taiXiu_) taiXiu_ = app_.engine.stage().add<TaiXiu>(app_);
}

void FloatingGames::open(MiniGame game) {
    if (game == MiniGame::taiXiu) {
        prepareTaiXiu();
        taiXiu_->subscribe();
    }
    if (game == MiniGame::miniPoker) reopen<minigame_mini_poker>(miniPoker_);
    if (game == MiniGame::luckySpin) reopen<minigame_spin>(luckySpin_);
}

void FloatingGames::destroyAll() {
    // Must come before the removal, since it needs the game alive.
    if (taiXiu_) taiXiu_->handOverStakes();
    remove(taiXiu_);
    if (miniPoker_) miniPoker_->destroy();
    if (luckySpin_) luckySpin_->destroy();
}

}  // namespace vemora::minigames
