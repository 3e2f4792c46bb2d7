#pragma once

#include <cstddef>
#include <set>

#include "base/scope.h"
#include "net/ids.h"

namespace vemora {

class App;

/// Look-ups of the player's balances that wait for an outcome that the server settles later, and of which it may tell
/// no session of this client: a round of tài xỉu whose window went with her stakes, a match that her ended session
/// left. The app's own, so that they outlive the scene, the window and the session in which the stake stood; the one
/// look-up (askBalancesAgain) brings the answer to whatever scene is on show then.
class SettlementLookUps {
public:
    explicit SettlementLookUps(App& app);

    /// Her balances are looked up at `due`, the engine's time, or once a session of hers is open after it
    /// (UnknownOutcomes). Those due within a second of each other are looked up once. Another player's login drops what
    /// waits.
    void lookUpAt(double due);
    /// The engine's timers that it holds: one while a look-up waits for its time.
    std::size_t timersHeld() const { return dues_.empty() ? 0 : 1; }

private:
    void arm();
    void onDue();
    /// Drops what waits for a player who is no longer the one logged in.
    bool isHers();

    App& app_;
    net::UserId player_ = 0;
    std::set<double> dues_;
    Subscription timer_;
};

}  // namespace vemora
