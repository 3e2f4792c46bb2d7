/*
 * Draws a bar in three layers with a handle on top, and keeps the filled part and the handle
 * together by setting both in fill(). A drag turns the touch's place into a width measured from
 * the filled part's left end, then into the value, and then tells the listener.
 */
#include "kit/dral_slider.h"

#include <cmath>

#include "app/app.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/shape.h"
#include "kit/labels.h"

namespace vemora {
namespace {

constexpr double knobRadius = 20;

}  // namespace

// The value is read from options_, since options has been moved from by then; options_ must stay
// declared before value_.
dral_slider::dral_slider(App& app, Options options)
    : Group(app.engine, options.at), options_(std::move(options)), value_(std::clamp(options_.value, 0, 100)) {
    const Size size = options_.size;
    add<Image>({.picture = app.assets.frame("extra", "progressbar_1"), .size = size});
    front_ = add<Image>({.picture = app.assets.frame("extra", "progressbar_2"),
                         .at = {options_.oddPixel - size.width / 2, 0},
                         .anchor = anchors::left});
    add<Image>({.picture = app.assets.frame("extra", "progressbar_3"), .size = size});

    handle_ = add<Group>();
    // Larger than the knob, which is 40 across, so that it is easier to take hold of.
    addHitArea(*handle_, {60, 100});
    // The arrow alone is too small to be seen as something to take hold of: a knob on the bar shows the handle.
    handle_->add<Circle>({.radius = knobRadius, .color = ivoryColor, .strokeWidth = 4, .strokeColor = trimColor});
    handle_->add<Image>({.picture = app.assets.frame("extra", "muiten_baodanh"), .size = {22, 20}, .at = {0, -30}});
    handle_->onTouch = [this](const Touch& touch) { return dragged(touch); };
    fill(size.width * value_ / 100);
}

bool dral_slider::dragged(const Touch& touch) {
    if (touch.phase == TouchPhase::began) handle_->takeFocus(touch);
    // The first touch only takes the focus; without the focus later phases change nothing, though
    // the touch still counts as handled.
    if (touch.phase == TouchPhase::began || !handle_->hasFocus(touch)) return true;

    if (touch.phase == TouchPhase::moved && options_.size.width > 0) {
        const double barWidth = options_.size.width;
        const double wanted = stageToLocal(touch.position).x - front_->x;
        const double width = wanted > barWidth ? barWidth - 2 * options_.oddPixel : std::max(wanted, 0.0);
        fill(width);
        value_ = static_cast<int>(std::lround(width / barWidth * 100));
    }
    // Also reached when the drag ends, with the value of the last movement.
    if (options_.listener) options_.listener(value_);
    return true;
}

// The filled part is anchored at its left end, so adding the width to its x puts the handle at its
// right end.
void dral_slider::fill(double width) {
    front_->setSize({width, options_.size.height - 6});
    handle_->x = front_->x + width;
}

}  // namespace vemora
