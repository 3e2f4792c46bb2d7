#pragma once

#include "engine/group.h"
#include "engine/image.h"
#include "kit/countdown.h"
#include "net/room_records.h"

namespace vemora::dice {

/// The dish, the bowl on it and the countdown on the bowl, centred on its position.
class Bowl : public Group {
public:
    /// Dish, bowl and dice grow to this while they are shaken and while the result is on show, where there is room.
    static constexpr double closeUpScale = 1.5;
    static constexpr double growTime = 400;

    Bowl(App& app, Vec2 at, double closeUp = closeUpScale);
    static constexpr Size dishSize{274, 276};

    /// Between dish and bowl: what lies here is hidden until the bowl is lifted.
    Group& inside() const { return inside_; }
    Countdown& countdown() const { return countdown_; }

    /// The bowl is opened by open(), not by a state.
    void changeBowlEffect(net::RoundState state);
    void open();
    /// At rest on the dish, at once.
    void reset();

private:
    void startShake();
    void endShake();
    void scaleTo(double scale, double time);

    Image& dish_;
    Group& inside_;
    Image& bowl_;
    Countdown& countdown_;
    Handle shake_;
    double closeUp_;
};

}  // namespace vemora::dice
