#include "kit/dral_notify.h"

#include "app/app.h"
#include "engine/engine.h"
#include "engine/shape.h"
#include "engine/text.h"

namespace vemora {
namespace {

constexpr Size padding{40, 20};

}  // namespace

dral_notify::dral_notify(App& app, Options options) : Group(app.engine) {
    const Vec2 centre{CX, screen().H * 3 / 4};
    auto& label = add<Text>({.text = std::move(options.text),
                             .size = smallFontSize,
                             .at = centre,
                             .color = app.theme.mainTextColor,
                             .align = Align::center,
                             .fitWidth = screen().W - 2 * padding.width});
    add<Rect>({.size = {label.width() + padding.width, label.height() + padding.height},
               .at = centre,
               .color = colors::black,
               .alpha = 0.8,
               .cornerRadius = 13})
        .toBack();

    tweenFrom({.alpha = 0, .time = 400, .tag = options.tag});
    tweenAndRemove({.alpha = 0, .delay = 2400, .tag = options.tag});
}

dral_notify& initNotification(App& app, std::string text) {
    return app.engine.stage().add<dral_notify>(app, {.text = std::move(text)});
}

dral_notify& initNotification(Group& parent, App& app, std::string text, std::string tag) {
    if (parent.parent()) parent.toFront();
    return parent.add<dral_notify>(app, {.text = std::move(text), .tag = std::move(tag)});
}

}  // namespace vemora
