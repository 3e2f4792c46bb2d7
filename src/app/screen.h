#pragma once

#include "app/app.h"
#include "app/services/floating_lanes.h"
#include "engine/scene.h"

namespace vemora {

/// A scene or an overlay of the app. An overlay reaches the scene beneath it through App::currentScreen().
class Screen : public Scene {
public:
    explicit Screen(App& app) : Scene(app.engine), app_(app) {}

    /// The player's balances have changed: show them again.
    virtual void updateMoney() {}
    /// A mini-game has changed the balances: a table shows them on the player's own seat.
    virtual void updateOwnSeat() {}
    /// What a table is played for.
    virtual std::optional<ChipType> tableCurrency() const { return std::nullopt; }
    /// The opening scene calls it on itself.
    virtual void overlayBegan() {}
    /// The closing overlay calls it on the scene beneath.
    virtual void overlayEnded() {}

    /// Where the floating widgets rest while this screen shows.
    FreeLanes freeLanes;

protected:
    App& app_;
};

}  // namespace vemora
