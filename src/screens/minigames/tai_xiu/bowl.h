#pragma once

#include <functional>
#include <span>

#include "engine/group.h"
#include "engine/image.h"
#include "kit/countdown.h"

namespace vemora::minigames {

/// The middle of the tài xỉu window: the plate, the cover with the countdown, the dice, the side timer that stands in
/// for the lifted cover, and the currency icon.
class TaiXiuBowl : public Group {
public:
    explicit TaiXiuBowl(App& app);

    Image& moneyIcon() const { return *moneyIcon_; }
    Countdown& countdown() const { return *countdown_; }
    bool isShake() const { return shakeTimer_.isActive(); }

    /// The empty plate under its cover, at once. A shake ends without its callback.
    void cover();
    /// Covers the plate and shakes it for three seconds.
    void startShake(std::function<void()> onEnded);
    /// Shows the dice, and lifts the cover in so many milliseconds.
    void reveal(std::span<const int> faces, double liftTime);

private:
    void shakeEnd();
    void stopShaking();

    App& app_;
    Weak<Image> plate_;
    Weak<Group> sideTimer_;
    Weak<Image> moneyIcon_;
    Weak<Group> cover_;
    Weak<Countdown> countdown_;
    Weak<Group> dice_;
    Handle shakeTimer_;
    Handle plateShake_;
    Handle coverShake_;
};

}  // namespace vemora::minigames
