#pragma once

#include <array>
#include <functional>

#include "base/color.h"
#include "engine/group.h"

namespace vemora {

class App;
class Rect;

/// Something that runs out, turning from green to red on the way, and then removes itself.
class TurnTimer : public Group {
public:
    /// Stops and removes it early. The callback runs all the same, and only once.
    void destroy();

protected:
    TurnTimer(App& app, Vec2 at, double time, double currentTime, std::function<void()> callback);

    static constexpr Color startColor = Color::rgb(0, 255, 40);

    /// The share of the time that is left, from 1 to 0.
    double remaining() const;
    virtual void redraw(Color color) = 0;

private:
    double duration_;
    double startedAt_;
    std::function<void()> callback_;
};

/// The turn timer: a bar that shrinks inside a border. Its position is its top-left corner.
class rect_timer : public TurnTimer {
public:
    static constexpr Size size{143, 20};

    struct Options {
        double time = 0;         ///< In seconds.
        double currentTime = 0;  ///< Seconds that are already gone.
        Vec2 at;
        std::function<void()> callback;
    };

    rect_timer(App& app, Options options);

    const Rect& timeLine() const { return timeLine_; }

private:
    void redraw(Color color) override;

    Rect& timeLine_;
};

/// An outline around a box that is eaten up clockwise from its top-left corner, which is its position.
class rounded_rect_timer : public TurnTimer {
public:
    struct Options {
        double time = 0;  ///< In seconds.
        Size size{100, 150};
        double thickness = 4;
        Vec2 at;
        std::function<void()> callback;
    };

    rounded_rect_timer(App& app, Options options);

private:
    void redraw(Color color) override;

    Size size_;
    double thickness_;
    std::array<Rect*, 4> edges_;  // Top, right, bottom, left.
};

}  // namespace vemora
