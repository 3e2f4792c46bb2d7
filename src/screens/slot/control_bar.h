#pragma once

#include <functional>
#include <string_view>

#include "engine/group.h"
#include "engine/image.h"

namespace vemora {
class App;
class kavo_button;
}  // namespace vemora

namespace vemora::slot {

/// A bar across the screen whose controls follow one another from the left, further apart on a wider screen.
class ControlBar : public Group {
protected:
    /// `start` is where the row would begin without the gap before its first control.
    ControlBar(App& app, std::string_view frame, const Box& band, Vec2 start);

    /// Takes the next place of the row and returns its centre.
    Vec2 nextPlace(double width);
    /// Between two controls.
    double gap() const;
    Image& addPlate(std::string_view frame, Size size);
    kavo_button& addControl(std::string_view frame, Size size, std::function<void()> onRelease);

    App& app_;

private:
    Vec2 cursor_;
};

}  // namespace vemora::slot
