#pragma once

#include <span>
#include <vector>

#include "base/random.h"

namespace vemora::rules {

struct ReelConfig {
    int ringSize;
    double pitch;      ///< From one place of the ring to the next.
    int slotNumber;    ///< The lowest place goes back to the top once it is more than this many pitches down.
    double vyMax;      ///< Units a tick.
    int snapCount;     ///< The reel rests at its last snap, and bounces at every one before.
    double snapGap;    ///< At a snap, the places below the first land this much lower.
    int faceCount;     ///< Faces are numbered from 1.
    int runningFaces;  ///< How many of them show up during a run.
};

/// Three rows of a slot machine, which rest at 5.5, 165.5 and 325.5.
inline constexpr ReelConfig symbolReel{.ringSize = 4,
                                       .pitch = 160,
                                       .slotNumber = 3,
                                       .vyMax = 50,
                                       .snapCount = 3,
                                       .snapGap = 0,
                                       .faceCount = 7,
                                       .runningFaces = 6};
/// One card of mini poker, which rests at 220.
inline constexpr ReelConfig cardReel{.ringSize = 2,
                                     .pitch = 220,
                                     .slotNumber = 2,
                                     .vyMax = 75,
                                     .snapCount = 1,
                                     .snapGap = 10,
                                     .faceCount = 52,
                                     .runningFaces = 52};

/// The motion of one reel: a ring of places that slides down ever faster with random faces, until it is told which
/// faces to stop on.
class Reel {
public:
    static constexpr double tickTime = 33;

    struct Place {
        double y = 0;
        int face = 1;
        bool isPassing = false;  ///< A face that only flies by, as opposed to one that the reel can rest on.
    };

    Reel(const ReelConfig& config, Random& random);

    const std::vector<Place>& ring() const { return ring_; }
    bool isMoving() const { return isMoving_; }

    /// Does nothing while the reel moves.
    void startRun();
    /// The faces to stop on, top row first; there must be at least one. A resting reel starts for it.
    void setResult(std::span<const int> faces);
    /// One tick. Does nothing at rest.
    void moving();

private:
    Place& below(int index, int steps) { return ring_[indexBelow(index, steps)]; }
    int indexBelow(int index, int steps) const { return (index + steps + config_.ringSize) % config_.ringSize; }
    void checkLoopSlot();
    void snap();

    ReelConfig config_;
    Random& random_;
    std::vector<Place> ring_;
    int topSlotIndex_ = 0;
    int stopIndex_ = 0;
    int countBack_ = 0;
    double vy_ = 0;
    double ay_ = 0;
    bool isMoving_ = false;
    bool isSetResult_ = false;
};

}  // namespace vemora::rules
