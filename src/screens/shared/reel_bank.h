#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/group.h"
#include "engine/picture.h"
#include "rules/reel.h"

namespace vemora {

class App;

/// The five reels of a machine behind their window, whose centre is the bank's origin.
class ReelBank : public Group {
public:
    static constexpr int reelCount = 5;

    struct Options {
        rules::ReelConfig reel;
        Vec2 at;
        Size window;
        Vec2 firstReel;  ///< Where the leftmost reel has its y of 0.
        double reelSpacing = 0;
        Size faceSize;
        std::function<Picture(const rules::Reel::Place&)> pictureOf;
    };
    struct Spin {
        std::array<std::vector<int>, reelCount> faces;  ///< For each reel from the left, top row first.
        std::function<void()> onAllRunning;             ///< Optional.
        std::function<void()> onRest;                   ///< When the last reel stands.
    };

    ReelBank(App& app, Options options);

    /// Starts the reels one after the other, then stops them in the same order. A spin under way is given up.
    void spin(Spin spin);

private:
    class Column;

    void stopReels();

    Options options_;
    std::vector<Column*> columns_;
    Spin spin_;
    Handle sequence_;
};

}  // namespace vemora
