/*
 * Shows an amount and moves it to a new one in equal steps on a timer. Every change goes through
 * show(), which keeps the value, the label and its optional shadow alike; setValue() also ends a
 * running count.
 */
#include "kit/count_up_text.h"

#include "app/app.h"
#include "base/amounts.h"
#include "engine/engine.h"

namespace vemora {
namespace {

constexpr int tickTime = 33;

/// A tick's share of a second's distance, rounded away from zero.
Money stepFor(Money distance) {
    // Adding 999 rounds up, so that even a distance of 1 moves. A distance of 100 gives (3300 +
    // 999) / 1000 = 4, which takes 25 ticks.
    const Money size = (std::abs(distance) * tickTime + 999) / 1000;
    return distance < 0 ? -size : size;
}

}  // namespace

CountUpText::CountUpText(App& app, Options options)
    : Group(app.engine, options.at), format_(std::move(options.format)) {
    const auto addLabel = [&](Vec2 at, Color color) -> Text& {
        return add<Text>({.font = options.font,
                          .size = options.size,
                          .at = at,
                          .anchor = options.anchor,
                          .color = color,
                          .fitWidth = options.fitWidth});
    };
    // Added before the label, so that it lies beneath.
    if (options.hasShadow) shadow_ = addLabel({1, 1}, colors::black);
    label_ = addLabel({}, options.color);
    setValue(options.value);
}

void CountUpText::setValue(Money value) {
    timer_.cancel();
    show(std::clamp(value, -maxMoney, maxMoney), 1);
}

void CountUpText::autoCountUp(Money target) {
    target = std::clamp(target, -maxMoney, maxMoney);
    const Money step = stepFor(target - value_);
    timer_.cancel();
    timer_ = every(tickTime, [this, target, step](Timer&) {
        // The direction decides the comparison. A step of 0 means that the target is already
        // shown, and the first tick ends the count.
        const bool hasArrived = step >= 0 ? value_ >= target : value_ <= target;
        // The steps need not meet the target exactly: this sets the exact amount, stops the timer
        // and brings the scale back from 1.1 to 1.
        if (hasArrived) return setValue(target);
        show(value_ + step, 1.1);
    });
}

void CountUpText::show(Money value, double scale) {
    value_ = value;
    const std::string text = format_ ? format_(value) : formatValue(value, 1'000'000'000);
    for (Text* label : {shadow_.get(), label_.get()}) {
        if (!label) continue;
        label->setText(text);
        label->setScale(scale);
    }
}

}  // namespace vemora
