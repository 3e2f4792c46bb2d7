/*
 * Runs a row of reels in two passes of one timer: the first pass starts them from left to right,
 * the second gives each its result in the same order. Each column drives its own reel with a
 * ticker that ends when the reel rests. The last column alone carries the callback that tells the
 * caller the spin is over.
 */
#include "screens/shared/reel_bank.h"

#include "app/app.h"
#include "engine/engine.h"
#include "engine/image.h"

namespace vemora {
namespace {

constexpr double startInterval = 300;
constexpr double stopInterval = 500;

}  // namespace

/// Shows one reel. Its images are made once; a tick only moves them and changes their pictures.
class ReelBank::Column : public Group {
public:
    Column(App& app, const ReelBank::Options& look, Vec2 at)
        : Group(app.engine, at), look_(look), reel_(look.reel, app.random) {
        for (std::size_t index = 0; index < reel_.ring().size(); ++index) {
            images_.push_back(&add<Image>({.size = look.faceSize}));
        }
        showRing();
    }

    std::function<void()> onRest;

    void startRun() {
        reel_.startRun();
        // A reel that is already running keeps its ticker, so setResult() can call this without
        // doubling its speed.
        if (!ticker_.isActive()) ticker_ = every(rules::Reel::tickTime, [this](Timer&) { tick(); });
    }

    void setResult(std::span<const int> faces) {
        startRun();
        reel_.setResult(faces);
    }

private:
    void tick() {
        reel_.moving();
        showRing();
        if (reel_.isMoving()) return;
        ticker_.cancel();
        // The ticker is cancelled and onRest emptied before the call, so the callback may start a
        // new spin and the old one reports once.
        if (const auto callback = std::exchange(onRest, nullptr)) callback();
    }

    void showRing() {
        for (std::size_t index = 0; index < images_.size(); ++index) {
            const auto& place = reel_.ring()[index];
            images_[index]->y = place.y;
            images_[index]->setPicture(look_.pictureOf(place));
        }
    }

    // Refers to the bank's own options_, which is why the bank passes that member and not its
    // constructor's argument.
    const ReelBank::Options& look_;
    rules::Reel reel_;
    std::vector<Image*> images_;
    Handle ticker_;
};

ReelBank::ReelBank(App& app, Options options) : Group(app.engine, options.at), options_(std::move(options)) {
    clip = Box::around({}, options_.window);
    for (int index = 0; index < reelCount; ++index) {
        columns_.push_back(&add<Column>(app, options_, options_.firstReel + Vec2{options_.reelSpacing * index, 0}));
    }
}

void ReelBank::spin(Spin spin) {
    spin_ = std::move(spin);
    // A spin given up halfway must not report its rest during the new one.
    columns_.back()->onRest = nullptr;
    sequence_.cancel();
    const auto startNext = [this](Timer& timer) {
        columns_[timer.count - 1]->startRun();
        if (timer.count == reelCount) stopReels();
    };
    sequence_ = every(startInterval, startNext, reelCount);
}

void ReelBank::stopReels() {
    const auto stopNext = [this](Timer& timer) {
        Column& column = *columns_[timer.count - 1];
        column.setResult(spin_.faces[timer.count - 1]);
        if (timer.count == reelCount) column.onRest = spin_.onRest;
    };
    sequence_ = every(stopInterval, stopNext, reelCount);
    if (spin_.onAllRunning) spin_.onAllRunning();
}

}  // namespace vemora
