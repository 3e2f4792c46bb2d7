#include "kit/dral_notify.h"

#include <algorithm>

#include "app/app.h"
#include "engine/engine.h"
#include "engine/shape.h"
#include "engine/text.h"

namespace vemora {
namespace {

constexpr Size padding{40, 20};
/// Twice what the usual lanes show: a flood of toasts leaves the newest, and the oldest give way.
constexpr std::size_t mostToasts = 2 * ToastLanes{}.count;

std::string wordsOf(const Group& toast) {
    return static_cast<const Text&>(toast.child(1)).text();
}

/// Puts a new toast in the first lane where none says something else, so that all can be read; the last lane when
/// every lane does.
dral_notify& giveWay(dral_notify& toast, const ToastLanes& lanes) {
    const auto isInTheWay = [&toast](const Node* node) {
        const auto* other = dynamic_cast<const dral_notify*>(node);
        return other && other->y == toast.y && wordsOf(*other) != wordsOf(toast);
    };
    const std::vector<Node*> neighbours = toast.parent()->children();
    for (int lane = 1; lane < lanes.count && std::ranges::any_of(neighbours, isInTheWay); ++lane) {
        toast.y = lane * lanes.step;
    }
    return toast;
}

Group& withRoom(Group& parent) {
    std::vector<dral_notify*> toasts;
    for (Node* node : parent.children()) {
        if (auto* toast = dynamic_cast<dral_notify*>(node)) toasts.push_back(toast);
    }
    for (std::size_t index = 0; index + mostToasts <= toasts.size(); ++index) toasts[index]->remove();
    return parent;
}

}  // namespace

dral_notify::dral_notify(App& app, Options options) : Group(app.engine) {
    const Vec2 centre{CX, options.y.value_or(screen().H * 3 / 4)};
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
    return giveWay(withRoom(app.engine.stage()).add<dral_notify>(app, {.text = std::move(text)}), {});
}

dral_notify& initNotification(Group& parent, App& app, std::string text, std::string tag, const ToastLanes& lanes) {
    if (parent.parent()) parent.toFront();
    auto& toast =
        withRoom(parent).add<dral_notify>(app, {.text = std::move(text), .tag = std::move(tag), .y = lanes.y});
    return giveWay(toast, lanes);
}

}  // namespace vemora
