#pragma once

#include <functional>

#include "app/style.h"
#include "engine/group.h"
#include "engine/image.h"
#include "kit/countdown.h"

namespace vemora {

/// The dish with the bowl over it and the round's countdown on the bowl, centred on its position: what the house
/// shakes the dice under, at the dice tables and in the tài xỉu window. The dice tables open it by raising the bowl
/// off the grown dish; the tài xỉu window lifts it away to the top of the screen.
class DiceBowl : public Group {
public:
    struct Options {
        Vec2 at;
        double countdownFontSize = smallFontSize;
        double ringDegreesPerFrame = 1;
    };

    static constexpr Size dishSize{274, 276};
    static constexpr Size bowlSize{171, 173};
    /// Dish and bowl grow to this while they are shaken, where there is room.
    static constexpr double closeUpScale = 1.5;

    DiceBowl(App& app, const Options& options);

    /// Over the dish and under the bowl: what lies here is hidden until the bowl is lifted.
    Group& underBowl() const { return underBowl_; }
    Countdown& countdown() const { return countdown_; }
    bool isShaking() const { return shake_.isActive(); }

    /// The dish and the bowl, not the countdown, from the size they have. Their earlier tweens end where they are.
    void grow(double scale, double bowlTime, double dishTime, std::function<void()> onDishGrown = {});
    void grow(double scale, double time) { grow(scale, time, time); }

    /// Rattles the bowl along the diagonal, and the dish with it where asked, until stopped.
    void startShaking(bool withDish);
    /// The dish and the whole bowl back on the centre at once, at whatever size they have reached.
    void stopShaking();

    /// The bowl rises off the dish and fades out after the delay; the countdown, hidden, stays on the dish.
    void raiseOffDish(double delay);
    /// The raised bowl comes back onto the dish, from wherever a rattle left it.
    void lowerOntoDish();

    /// The bowl and its countdown go up to near the top of the screen in so many milliseconds, then hide.
    void liftAway(double time, std::function<void()> onLifted);

    /// At rest on the dish at their own size, the bowl and the countdown shown, at once.
    void restOnDish();

private:
    Image& dish_;
    Group& underBowl_;
    Group& cover_;
    Image& bowl_;
    Countdown& countdown_;
    Handle shake_;
    Handle dishShake_;
};

}  // namespace vemora
