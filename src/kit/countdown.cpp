/*
 * Shows the whole seconds left until an end time, in its own ring and in any text given to
 * mirrorTo(). The time left is worked out anew from the clock in each frame, so slow frames do not
 * delay it.
 */
#include "kit/countdown.h"

#include <cmath>

#include "app/app.h"
#include "engine/engine.h"
#include "engine/image.h"

namespace vemora {

Countdown::Countdown(App& app, const Options& options) : Group(app.engine, options.at) {
    auto& ring = add<Image>({.picture = app.assets.frame("minigame", "3_time"), .size = {83, 85}});
    mirrorTo(add<Text>({.size = options.fontSize, .fitWidth = 60}));
    everyFrame([this, &ring, turn = options.degreesPerFrame](double) {
        ring.rotation += turn;
        showSeconds();
    });
}

void Countdown::restart(double seconds) {
    endTime_ = engine().now() + seconds * 1000;
    showSeconds();
}

void Countdown::mirrorTo(Text& text) {
    texts_.emplace_back(text);
    showSeconds();
}

void Countdown::showSeconds() {
    // Rounded to whole milliseconds first, so that 3000.0001 shows 3 and not 4. After the end it
    // stays at 0.
    const double millisLeft = std::max(0.0, std::round(endTime_ - engine().now()));
    const std::string seconds = std::to_string(std::lround(std::ceil(millisLeft / 1000)));
    for (const auto& text : texts_) {
        // A mirrored text may be gone by now, and one that already shows the number is not set
        // again.
        if (text && text->text() != seconds) text->setText(seconds);
    }
}

}  // namespace vemora
