#pragma once

#include <vector>

#include "app/screen.h"

namespace vemora {
class Switch;
}

namespace vemora::account {

/// Sound, vibration and announcements. Nothing changes until the player confirms.
class SettingsOverlay : public Screen {
public:
    using Screen::Screen;

    void create() override;
    void hide(Phase phase) override;

private:
    void confirm();

    std::vector<const Switch*> switches_;  // One for each setting, in their order.
};

}  // namespace vemora::account
