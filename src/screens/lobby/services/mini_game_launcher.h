#pragma once

#include "app/services/lobby_services.h"
#include "base/weak.h"

namespace vemora {
class App;
}

namespace vemora::lobby {

/// The button that floats above every scene, can be dragged about, and fans out the three mini-games.
class MiniGameLauncher final : public Launcher {
public:
    explicit MiniGameLauncher(App& app) : app_(app) {}

    /// Builds the button unless it exists.
    void initMiniGameButton();
    void toFront();

    void remove() override;
    void setVisible(bool isVisible) override;
    void restoreAlpha() override;

private:
    App& app_;
    Weak<Node> miniGameButton_;
};

}  // namespace vemora::lobby
