/*
 * Turns ticks into positions and faces for a ring of places. startRun or setResult sets the reel
 * going, and each tick of a moving reel adds the speed to every place. Until the first snap the
 * bottom place wraps to the top; from then on, snaps lay the ring out from stopIndex_ and throw it
 * upwards to bounce, up to the last one.
 */
#include "rules/reel.h"

#include <algorithm>
#include <array>

namespace vemora::rules {
namespace {

constexpr double runAcceleration = 5;
constexpr double bounceAcceleration = 1.5;
constexpr std::array bounceSpeeds{-10.0, -5.0};
constexpr int resultRows = 3;

}  // namespace

Reel::Reel(const ReelConfig& config, Random& random) : config_(config), random_(random) {
    for (int index = 0; index < config.ringSize; ++index) {
        ring_.push_back({.y = config.pitch * index, .face = random.between(1, config.faceCount)});
    }
}

void Reel::startRun() {
    if (isMoving_) return;
    isMoving_ = true;
    isSetResult_ = false;
    vy_ = 0;
    ay_ = runAcceleration;
    countBack_ = 0;
    // The last snap laid the ring out from stopIndex_, so that place is now the top one.
    topSlotIndex_ = stopIndex_;
}

void Reel::setResult(std::span<const int> faces) {
    startRun();
    // The last row goes to the top place and the others to the places that would wrap after it.
    stopIndex_ = indexBelow(topSlotIndex_, 1 - resultRows);
    for (int row = 0; row < resultRows; ++row) {
        Place& place = below(stopIndex_, row);
        place.face = faces[std::min<std::size_t>(row, faces.size() - 1)];
        place.isPassing = false;
    }
    isSetResult_ = true;
}

void Reel::moving() {
    if (!isMoving_) return;
    if (vy_ < config_.vyMax) vy_ += ay_;

    if (isSetResult_ && ring_[stopIndex_].y + vy_ >= 0) {
        snap();
    } else if (countBack_ == 0) {
        checkLoopSlot();
    }
    // Runs on the tick of a snap too, so the final speed shows in the resting position: symbolReel
    // rests at 0 + 5.5, and the lower place of cardReel at 220 + 10 - 10 = 220.
    for (Place& place : ring_) place.y += vy_;
}

void Reel::checkLoopSlot() {
    Place& bottom = below(topSlotIndex_, -1);
    // At most one place wraps in a tick, so vyMax must stay below pitch.
    if (bottom.y <= config_.slotNumber * config_.pitch) return;

    bottom.y = ring_[topSlotIndex_].y - config_.pitch;
    if (!isSetResult_) {
        bottom.face = random_.between(1, config_.runningFaces);
        bottom.isPassing = true;
    }
    topSlotIndex_ = indexBelow(topSlotIndex_, -1);
}

void Reel::snap() {
    ring_[stopIndex_].y = 0;
    for (int row = 1; row < config_.ringSize; ++row) below(stopIndex_, row).y = config_.pitch * row + config_.snapGap;

    if (countBack_ < std::ssize(bounceSpeeds)) {
        vy_ = bounceSpeeds[countBack_];
        ay_ = bounceAcceleration;
    }
    isMoving_ = ++countBack_ < config_.snapCount;
}

}  // namespace vemora::rules
