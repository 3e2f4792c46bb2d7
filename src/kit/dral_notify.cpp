#include "kit/dral_notify.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/app.h"
#include "engine/engine.h"
#include "engine/shape.h"
#include "engine/text.h"
#include "kit/toast_room.h"

namespace vemora {
namespace {

constexpr Size padding{40, 20};
/// Twice what the usual lanes show: a flood of toasts leaves the newest, and the oldest give way.
constexpr std::size_t mostToasts = 2 * ToastLanes{}.count;
/// Of the search for room.
constexpr double searchStep = 4;
/// Between two toasts, about what the usual lanes leave.
constexpr double toastGap = 6;
/// How often a toast looks whether what it lies on has changed.
constexpr double recheckTime = 100;

std::string wordsOf(const Group& toast) {
    return static_cast<const Text&>(toast.child(1)).text();
}

Box movedDown(Box box, double by) {
    box.top += by;
    box.bottom += by;
    return box;
}

bool liesOn(const std::vector<Box>& boxes, const Box& box) {
    return std::ranges::any_of(boxes, [&box](const Box& kept) { return !box.intersection(kept).isEmpty(); });
}

Box boxOf(const dral_notify& toast) {
    return toast.child(0).stageBounds();
}

double areaOf(const Box& box) {
    return box.isEmpty() ? 0 : box.width() * box.height();
}

/// Of `boxes`, what `box` lies on.
double hiddenArea(const Box& box, const std::vector<Box>& boxes) {
    double area = 0;
    for (const Box& kept : boxes) area += areaOf(box.intersection(kept));
    return area;
}

/// Puts a toast at the place nearest `from` (an offset from its first lane), towards the next lanes first and only
/// that way where the screen names the first lane, where it lies on no other toast that says something else, so that
/// all can be read, and hides the least of the screen's controls and amounts, none where it can; where other toasts
/// leave no place, in the first lane that they leave it, the last when every lane is taken.
void giveWay(dral_notify& toast, const Group& stage, const ToastLanes& lanes, double from = 0) {
    const Box own = movedDown(boxOf(toast), -toast.y);
    std::vector<Box> others;
    for (const Node* node : toast.parent()->children()) {
        const auto* other = dynamic_cast<const dral_notify*>(node);
        if (other && other != &toast && wordsOf(*other) != wordsOf(toast)) {
            const Box box = boxOf(*other);
            others.push_back({box.left, box.top - toastGap, box.right, box.bottom + toastGap});
        }
    }
    const std::vector<Box> keptOff = whatToastsKeepOff(stage);
    const Box screen = toast.screen().box();
    const auto hidden = [&keptOff](const Box& box) { return hiddenArea(box, keptOff); };
    std::optional<std::pair<double, double>> best;  // The offset and what it hides.
    const double towards = lanes.step < 0 ? -1 : 1;
    for (double away = 0; away < screen.height() && !(best && best->second == 0); away += searchStep) {
        for (const double by : {towards * away, -towards * away}) {
            if (by * towards < 0 && lanes.y) continue;  // A screen that names its lanes keeps its toasts to them.
            const double offset = from + by;
            const Box box = movedDown(own, offset);
            if (box.top < screen.top || box.bottom > screen.bottom || liesOn(others, box)) continue;
            const double area = hidden(box);
            if (!best || area < best->second) best = {offset, area};
        }
    }
    if (best) {
        toast.y = best->first;
        return;
    }
    int lane = 0;
    while (lane + 1 < lanes.count && liesOn(others, movedDown(own, lane * lanes.step))) ++lane;
    toast.y = lane * lanes.step;
}

/// Places the toast, and again whenever a control or an amount comes to lie under it, such as a panel opened after
/// it, searching from where it stands (its screen may have moved it) for a place that hides less of them.
dral_notify& keepInSight(dral_notify& toast, const Group& stage, const ToastLanes& lanes) {
    giveWay(toast, stage, lanes);
    toast.every(recheckTime, [&toast, &stage, lanes](Timer&) {
        const double hidden = hiddenArea(boxOf(toast), whatToastsKeepOff(stage));
        if (hidden == 0) return;
        const double was = toast.y;
        giveWay(toast, stage, lanes, was);
        if (hiddenArea(boxOf(toast), whatToastsKeepOff(stage)) >= hidden) toast.y = was;
    });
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
    Group& stage = app.engine.stage();
    return keepInSight(withRoom(stage).add<dral_notify>(app, {.text = std::move(text)}), stage, {});
}

dral_notify& initNotification(Group& parent, App& app, std::string text, std::string tag, const ToastLanes& lanes) {
    if (parent.parent()) parent.toFront();
    auto& toast =
        withRoom(parent).add<dral_notify>(app, {.text = std::move(text), .tag = std::move(tag), .y = lanes.y});
    return keepInSight(toast, app.engine.stage(), lanes);
}

void bringToastsForward(Group& parent) {
    for (Node* node : parent.children()) {
        if (dynamic_cast<dral_notify*>(node)) node->toFront();
    }
}

}  // namespace vemora
