#pragma once

#include <optional>
#include "app/services/lobby_services.h"

#include "base/geometry.h"
#include "base/scope.h"
#include "base/weak.h"

namespace vemora {
class App;
}

namespace vemora::lobby {

/// The button that floats above every scene, can be dragged about, and fans out the three mini-games. While a dialog
/// is up, it lies beneath the dialog's dim.
class MiniGameLauncher final : public Launcher {
public:
    explicit MiniGameLauncher(App& app) : app_(app) {}

    void initMiniGameButton() override;
    /// On top of whatever floats above the scenes, but still beneath a dialog's dim.
    void toFront();

    void remove() override;
    void setVisible(bool isVisible) override;
    void restoreAlpha() override;

private:
    void build();
    void keepLayer();

    App& app_;
    Weak<Node> miniGameButton_;
    bool isWanted_ = false;  // From the first lobby until the login removes it.
    bool isVisible_ = true;
    std::optional<Vec2> placedAt_;  // Where the player put it.
    Subscription keepLayer_;
};

}  // namespace vemora::lobby
