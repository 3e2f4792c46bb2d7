#include "screens/minigames/floating_games.h"

#include "app/app.h"
#include "engine/engine.h"
#include "net/account.h"
#include "net/velt_client.h"
#include "screens/minigames/minigame_mini_poker.h"
#include "screens/minigames/minigame_spin.h"
#include "screens/minigames/tai_xiu/tai_xiu.h"
#include "screens/shared/balance_look_up.h"

namespace vemora::minigames {

FloatingGames::FloatingGames(App& app)
    : app_(app),
      sessions_(app.client.sessionOpened.connect([this] { askAgainForLostBalances(); })),
      // Heard where no scene listens: the answer to a look-up of the balances, asked by a game that floats above
      // every scene, reaches them wherever the player is.
      lookUps_(app.client.addRequestFallback(
          net::onGetUserInfoDone,
          [this](auto result, const auto& user, const auto&) { takeLookedUpBalances(app_, result, user); })) {}

// A look-up of the balances whose answer went with its connection, after an outcome that the client could not know,
// is asked again on the new one: nothing else would tell the client its balances.
void FloatingGames::askAgainForLostBalances() {
    const std::uint64_t connection = app_.client.lastTicket().connection;
    const auto isLost = [connection](const net::Ticket& lookUp) { return lookUp.connection < connection; };
    if (std::erase_if(app_.player.balanceLookUps, isLost) > 0) askBalancesAgain(app_);
}

template <typename Panel>
void FloatingGames::reopen(Weak<MiniGamePanel>& panel) {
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
    if (taiXiu_) taiXiu_->handOverStakes();
    remove(taiXiu_);
    if (miniPoker_) miniPoker_->destroy();
    if (luckySpin_) luckySpin_->destroy();
}

}  // namespace vemora::minigames
