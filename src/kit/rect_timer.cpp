/*
 * One clock in the base class drives two drawings. Every frame `TurnTimer` works out the share of
 * time left and hands `redraw` a colour mixed from it; at 0 it calls `destroy`, the one place that
 * runs the callback. The drawings keep no time of their own but size themselves from
 * `remaining()`. That reads the engine's clock instead of adding up frames, so slow frames do not
 * stretch the time.
 */
#include "kit/rect_timer.h"

#include "app/app.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/shape.h"

namespace vemora {
namespace {

constexpr Size lineSize{136, 12};
constexpr double shortestLine = 5;

}  // namespace

// The start is set back by the seconds already gone: 5 of 20 leave 0.75. A negative `currentTime`
// counts as 0.
TurnTimer::TurnTimer(App& app, Vec2 at, double time, double currentTime, std::function<void()> callback)
    : Group(app.engine, at),
      duration_(time * 1000),
      startedAt_(engine().now() - std::max(currentTime, 0.0) * 1000),
      callback_(std::move(callback)) {
    everyFrame([this](double) {
        const double left = remaining();
        if (left <= 0) return destroy();
        redraw({1 - left, left, 0});
    });
}

// Removal comes before the callback, so a `destroy()` from inside the callback returns at once.
void TurnTimer::destroy() {
    if (isRemoved()) return;
    remove();
    if (callback_) callback_();
}

double TurnTimer::remaining() const {
    // A duration of 0 or less counts as run out, which also avoids dividing by it.
    return duration_ > 0 ? std::max(0.0, 1 - (engine().now() - startedAt_) / duration_) : 0;
}

// The base is built first, so `remaining()` already works here. The bar is added before the border
// and lies under it.
rect_timer::rect_timer(App& app, Options options)
    : TurnTimer(app, options.at, options.time, options.currentTime, std::move(options.callback)),
      timeLine_(add<Rect>({.size = {lineSize.width * remaining(), lineSize.height},
                           .at = {(size.width - lineSize.width) / 2, size.height / 2},
                           .anchor = anchors::left,
                           .color = startColor,
                           .cornerRadius = 4})) {
    add<Image>({.picture = app.assets.frame("button", "timelineBorder"), .size = size, .anchor = anchors::topLeft});
}

void rect_timer::redraw(Color color) {
    timeLine_.color = color;
    // Once the bar is 5 wide or less, it keeps its size until the time is up; only the colour goes
    // on changing.
    if (timeLine_.width() > shortestLine) timeLine_.setSize({lineSize.width * remaining(), lineSize.height});
}

rounded_rect_timer::rounded_rect_timer(App& app, Options options)
    : TurnTimer(app, options.at, options.time, 0, std::move(options.callback)),
      size_(options.size),
      thickness_(options.thickness) {
    // Each edge is pinned at the end that lasts longest.
    const std::array pins{anchors::topRight, anchors::bottomRight, anchors::bottomLeft, anchors::topLeft};
    for (std::size_t edge = 0; edge < edges_.size(); ++edge) {
        const Vec2 pin = pins[edge];
        edges_[edge] = &add<Rect>({.at = {pin.x * size_.width, pin.y * size_.height}, .anchor = pin});
    }
    // The edges were added without a size and get their first one here.
    rounded_rect_timer::redraw(startColor);
}

void rounded_rect_timer::redraw(Color color) {
    // Around 100 by 150, half the time eats 250 of 500: the top and right edges vanish, the bottom
    // and left stay whole. `eaten` then falls below 0, hence the upper bound in the clamp.
    double eaten = (1 - remaining()) * 2 * (size_.width + size_.height);
    for (std::size_t edge = 0; edge < edges_.size(); ++edge) {
        const bool isHorizontal = edge % 2 == 0;
        const double full = isHorizontal ? size_.width : size_.height;
        const double length = std::clamp(full - eaten, 0.0, full);
        edges_[edge]->setSize(isHorizontal ? Size(length, thickness_) : Size(thickness_, length));
        edges_[edge]->color = color;
        eaten -= full;
    }
}

}  // namespace vemora
