#pragma once

#include "screens/shared/framed_screen.h"

namespace vemora::rewards {

/// What a tab of a reward screen holds. It listens for its own answers, and draws them over the frame's panel.
class RewardPage : public Group {
public:
    RewardPage(App& app, FramedScreen& host) : Group(app.engine), app_(app), host_(host) {}

    /// Asks the server for the page's content.
    virtual void fetch() = 0;
    bool isLoaded() const { return isLoaded_; }

protected:
    App& app_;
    FramedScreen& host_;
    bool isLoaded_ = false;
};

}  // namespace vemora::rewards
