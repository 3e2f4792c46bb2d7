#pragma once

#include <functional>

#include "engine/group.h"

namespace vemora {

class App;

/// The wait overlay. It blocks every touch at once, shows itself only when the wait drags on, and gives up after a
/// time-out, so that a lost answer never leaves the screen locked. Its parent must lie at the stage's origin.
class kavo_loading : public Group {
public:
    struct Options {
        double delayTime = 3000;
        double timeOut = 10'000;
        bool hasSpinner = true;          ///< Otherwise a text stands in for it.
        std::function<void()> callback;  ///< Runs after the overlay has removed itself at the time-out.
    };

    kavo_loading(App& app, Options options);
};

/// A screen's wait overlay, of which there is at most one: `Loading loading_{*this, app};`
class Loading {
public:
    Loading(Group& parent, App& app) : parent_(parent), app_(app) {}

    /// Replaces the overlay that is up.
    void show(kavo_loading::Options options = {});
    void hide();
    bool isShown() const { return static_cast<bool>(overlay_); }

private:
    Weak<Group> parent_;
    App& app_;
    Weak<kavo_loading> overlay_;
};

}  // namespace vemora
