/*
 * Throws chips in timed batches once their sheet is decoded, and moves each chip frame by frame
 * until it is off the screen. ChipRain waits for the picture, then starts a timer that adds
 * efx_chip children; each child removes itself, and the group follows when nothing is left to wait
 * for. The chips share one flip step through the app's state, so they turn together.
 */
#include "kit/chip_rain.h"

#include <cmath>
#include <utility>

#include "app/app.h"
#include "base/random.h"
#include "engine/engine.h"
#include "engine/pictures.h"
#include "kit/decoded_beside.h"

namespace vemora {
namespace {

constexpr double gravity = 3000;
constexpr double thinnest = 0.15;

/// All chips in the air turn the same way, and whichever shows a full face reverses it.
struct SharedFlip {
    double step = 0.1;
};

std::vector<Picture> spinFrames(const std::shared_ptr<ImageSheet>& sheet) {
    std::vector<Picture> frames;
    for (const int number : {1, 2, 3, 4, 5, 6, 7, 1}) frames.push_back({sheet, number});
    return frames;
}

/// A coin seen edge-on jumps to its other face.
double turnOver(double scale) {
    // With a step of 0.1, a scale of 0.1 becomes -0.15 and then -0.25, so the coin is not drawn as
    // a mere line for several frames. Exactly 0 has no side to jump from and stays.
    return scale != 0 && std::abs(scale) <= thinnest ? -std::copysign(thinnest, scale) : scale;
}

}  // namespace

// Decoding it in the frame that first shows chips held that frame up by more than 10 ms.
void whenChipsDecoded(Node& owner, App& app, std::function<void(const std::shared_ptr<ImageSheet>&)> use) {
    whenDecoded(owner, app, app.assets.imgPath() + "/sprite_chip.png",
                [&app, use = std::move(use)](const Picture& picture) {
                    use(app.engine.pictures().grid(picture, {64, 64}, 36));
                });
}

efx_chip::efx_chip(App& app, std::vector<Picture> frames, double startY)
    : Sprite(app.engine, {.sequences = {{.name = "chip", .frames = std::move(frames), .time = 250}},
                          .at = {CX + app.random.between(-160, 160), startY}}),
      flipStep_(app.state<SharedFlip>().step),
      speed_(app.random.between(-600, 600), -900),
      drift_(app.random.between(-20, 0)),
      previousTime_(engine().now()) {
    xScale = app.random.between(5, 10) / 10.0;
    yScale = app.random.between(5, 10) / 10.0;
    play();
    everyFrame([this](double now) { update(now); });
}

void efx_chip::update(double now) {
    // Times are in milliseconds, speeds per second. The drift, the flip and the rotation are added
    // per frame, whatever its length.
    const double seconds = (now - std::exchange(previousTime_, now)) / 1000;
    speed_.y += gravity * seconds;
    setPosition(position() + speed_ * seconds + Vec2{0, drift_});
    flip();
    rotation += 10;
    if (hasLeftTheScreen()) remove();
}

void efx_chip::flip() {
    // The step is subtracted, so a negative one makes the scale grow again: from -1 to -0.9.
    // flipStep_ is a reference, which reverses every other chip as well.
    if (xScale <= -1) flipStep_ = -0.1;
    if (xScale >= 1) flipStep_ = 0.1;
    xScale = turnOver(xScale) - flipStep_;
    yScale = turnOver(yScale) - flipStep_;
}

bool efx_chip::hasLeftTheScreen() const {
    // The top edge is left out: a chip above the screen still falls back into it.
    const Box box = bounds();
    return box.left > screen().MAXX || box.right < screen().MINX || box.top > screen().MAXY;
}

ChipRain::ChipRain(App& app, const Options& options) : Group(app.engine), isWaiting_(options.batches > 0) {
    if (isWaiting_) {
        whenChipsDecoded(*this, app, [this, &app, options](const std::shared_ptr<ImageSheet>& sheet) {
            // Cleared even when the sheet is null or the rain was stopped, or the group would
            // never remove itself.
            isWaiting_ = false;
            if (sheet && !isStopped_) throwBatches(app, options, sheet);
        });
    }
    everyFrame([this](double) {
        // An empty group alone is not the end: between two batches the timer is still active.
        // Without any batches all three conditions hold from the first frame.
        if (!isWaiting_ && !thrower_.isActive() && numChildren() == 0) remove();
    });
}

void ChipRain::throwBatches(App& app, const Options& options, const std::shared_ptr<ImageSheet>& sheet) {
    const auto throwBatch = [this, &app, frames = spinFrames(sheet), startY = options.y](Timer&) {
        for (int left = app.random.between(10, 20); left > 0; --left) add<efx_chip>(app, frames, startY);
    };
    thrower_ = every(100, throwBatch, std::min(options.batches, maxBatches));
}

void ChipRain::stop() {
    // Cancelling is not enough while the picture is still being decoded, as there is no timer yet;
    // the flag keeps one from starting.
    isStopped_ = true;
    thrower_.cancel();
}

}  // namespace vemora
