#include "engine/widgets/slider.h"

#include <cmath>

#include "engine/shape.h"
#include "engine/touch_size.h"

namespace vemora {
namespace {

enum Frame { middle = 1, bottom, fill, handle, top };

constexpr int maxValue = 100;
constexpr double piece = 22;
constexpr Size handleSize{56, 100};

}  // namespace

Slider::Slider(Engine& engine, Options options)
    : Group(engine, options.at), options_(std::move(options)), travel_(options_.height - 2 * piece) {
    const auto& skin = options_.skin;
    addHitArea(*this, touchSize({handleSize.width, options_.height}));
    add<Image>({.picture = {skin, top}, .size = {piece, piece}, .at = {0, -travel_ / 2}, .anchor = anchors::bottom});
    add<Image>({.picture = {skin, middle}, .size = {piece, travel_}});
    add<Image>({.picture = {skin, bottom}, .size = {piece, piece}, .at = {0, travel_ / 2}, .anchor = anchors::top});
    fill_ = add<Image>({.picture = {skin, fill}, .at = {0, travel_ / 2}, .anchor = anchors::bottom});
    handle_ = add<Image>({.picture = {skin, handle}, .size = handleSize});
    setValue(options_.value);

    onTouch = [this](const Touch& touch) {
        if (touch.phase == TouchPhase::began) takeFocus(touch);
        if (hasFocus(touch) && !touch.isOver()) moveTo((0.5 - stageToLocal(touch.position).y / travel_) * maxValue);
        return true;
    };
}

void Slider::setValue(int value) {
    options_.value = std::clamp(value, 0, maxValue);
    const double filled = travel_ * options_.value / maxValue;
    fill_->setSize({piece, filled});
    handle_->y = travel_ / 2 - filled;
}

bool Slider::handleWheel(Vec2 notches) {
    moveTo(value() - notches.y * maxValue / 10);
    return true;
}

void Slider::moveTo(double value) {
    setValue(static_cast<int>(std::lround(std::clamp<double>(value, 0, maxValue))));
    if (options_.onChange) options_.onChange(options_.value);
}

}  // namespace vemora
