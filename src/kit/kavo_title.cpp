/*
 * Sizes a plate and its touch area around a label. The label is made first because its measured
 * width decides the rest, and it is brought to the front at the end, or the plate's picture would
 * cover it.
 */
#include "kit/kavo_title.h"

#include "app/app.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/shape.h"
#include "engine/text.h"

namespace vemora {
namespace {

constexpr Size onPlate{268, 64};
constexpr Size offPlate{250, 52};
constexpr double margins = 20;

}  // namespace

kavo_title::kavo_title(App& app, Options options) : Group(app.engine, options.at) {
    const bool isOn = options.type == Type::on;
    auto& label = add<Text>({.text = std::move(options.text),
                             .font = Font::medium,
                             .size = smallFontSize,
                             .color = app.theme.mainTextColor,
                             .fitWidth = std::max(0.0, options.maxWidth - margins)});

    Size area = standardSize;
    Size plate = isOn ? onPlate : offPlate;
    if (options.width > 0) {
        // The plate loses what the touch area loses: at a width of 200, an off plate goes from 250
        // to 182.
        plate.width -= area.width - options.width;
        area.width = options.width;
    } else if (label.width() >= area.width) {
        // A `maxWidth` of 300 holds the label to 280, so the plate stops at 300.
        area.width = plate.width = label.width() + margins;
    }
    // The plate's ends are round: keep the label clear of them.
    label.setScale(std::min(1.0, (plate.width - 2 * margins) / std::max(label.width(), 1.0)));

    const Vec2 centre{area.width / 2, area.height / 2};
    addHitArea(*this, area, centre);
    add<Image>({.picture = app.assets.frame("button", isOn ? "bg_on" : "bg_off"), .size = plate, .at = centre});
    label.setPosition(centre);
    label.toFront();
}

}  // namespace vemora
