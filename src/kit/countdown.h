#pragma once

#include <vector>

#include "engine/group.h"
#include "engine/text.h"

namespace vemora {

class App;

/// The seconds left in a round's state, rounded up, on a turning ring. It runs on while hidden, and stops at 0.
class Countdown : public Group {
public:
    struct Options {
        Vec2 at;
        double fontSize = 32;
        double degreesPerFrame = 1;
    };

    Countdown(App& app, const Options& options);

    void restart(double seconds);
    /// Keeps another text on the same number.
    void mirrorTo(Text& text);

private:
    void showSeconds();

    std::vector<Weak<Text>> texts_;
    double endTime_ = 0;
};

}  // namespace vemora
