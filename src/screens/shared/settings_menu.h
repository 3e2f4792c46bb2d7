#pragma once

#include <functional>

#include "engine/group.h"

namespace vemora {

class App;

/// The drop-down behind the settings button of the lobby screens and the tables. It unfolds when it is made and
/// removes itself. Its parent must lie at the stage's origin: `add<SettingsMenu>(app, {})`.
class SettingsMenu : public Group {
public:
    struct Options {
        std::function<void()> onEntry;    ///< Optional: an entry was tapped.
        std::function<void()> onOverlay;  ///< Optional: an entry has opened an overlay.
    };

    SettingsMenu(App& app, Options options);

private:
    enum class Entry { config, feedback, fanpage, update, term };

    void choose(Entry entry);
    void close(Tween tween);

    App& app_;
    Options options_;
    Node& catcher_;
    Group& sheet_;
    bool isClosing_ = false;
};

}  // namespace vemora
