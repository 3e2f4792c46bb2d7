#pragma once

#include <functional>
#include <memory>

#include "engine/group.h"
#include "engine/sprite.h"

namespace vemora {

class App;

/// The chips' sheet, 36 frames of 64 by 64, handed to `use` once it is decoded beside the frame (see whenDecoded);
/// null where the picture is missing.
void whenChipsDecoded(Node& owner, App& app, std::function<void(const std::shared_ptr<ImageSheet>&)> use);

/// One chip thrown up from the middle of the screen. It spins like a coin and removes itself once it has fallen out.
class efx_chip : public Sprite {
public:
    efx_chip(App& app, std::vector<Picture> frames, double startY);

private:
    void update(double now);
    void flip();
    bool hasLeftTheScreen() const;

    double& flipStep_;
    Vec2 speed_;
    double drift_;
    double previousTime_;
};

/// Throws a batch of 10 to 20 chips every 100 ms, from when the chips' picture is there, and removes itself when the
/// last has fallen. Its parent must lie at the stage's origin.
class ChipRain : public Group {
public:
    static constexpr int maxBatches = 20;

    struct Options {
        int batches = 5;
        double y = CY + 160;
    };

    ChipRain(App& app, const Options& options);

    /// No more batches; the chips in the air finish their flight.
    void stop();

private:
    void throwBatches(App& app, const Options& options, const std::shared_ptr<ImageSheet>& sheet);

    Handle thrower_;
    bool isWaiting_;  // For the chips' picture.
    bool isStopped_ = false;
};

}  // namespace vemora
