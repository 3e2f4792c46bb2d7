/*
 * Lays a row of plates and buttons over a framed band. Both adders draw their place from
 * nextPlace, so each call moves the row on.
 */
#include "screens/slot/control_bar.h"

#include "app/app.h"
#include "kit/kavo_button.h"

namespace vemora::slot {

ControlBar::ControlBar(App& app, std::string_view frame, const Box& band, Vec2 start)
    : Group(app.engine), app_(app), cursor_(start) {
    constexpr double pictureWidth = 1425;
    // A band narrower than the picture keeps the picture's full width, spilling evenly past both
    // sides.
    add<Image>({.picture = app.assets.getImageFromFrameAndIndex(frame),
                .size = {std::max(pictureWidth, band.width()), band.height()},
                .at = band.centre()});
}

Vec2 ControlBar::nextPlace(double width) {
    // The cursor marks the right edge of the last control. From 0 with a gap of 20, a width of 66
    // moves it to 86 and returns centre 53.
    cursor_.x += gap() + width;
    return {cursor_.x - width / 2, cursor_.y};
}

double ControlBar::gap() const {
    // A screen 80 wider than the design adds 10 to each gap.
    return 20 + (screen().W - designSize.width) / 8;
}

Image& ControlBar::addPlate(std::string_view frame, Size size) {
    return add<Image>(
        {.picture = app_.assets.getImageFromFrameAndIndex(frame), .size = size, .at = nextPlace(size.width)});
}

kavo_button& ControlBar::addControl(std::string_view frame, Size size, std::function<void()> onRelease) {
    return addImageButton(*this, app_, app_.assets.getImageFromFrameAndIndex(frame), size, nextPlace(size.width),
                          std::move(onRelease));
}

}  // namespace vemora::slot
