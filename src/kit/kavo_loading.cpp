/*
 * Covers a screen with a touch-blocking dim that is invisible at first, and starts two timers on
 * construction: one reveals the dim and its sign, the other removes the overlay. Loading keeps a
 * weak reference to the latest overlay, so one that has timed out no longer counts as shown.
 */
#include "kit/kavo_loading.h"

#include "app/app.h"
#include "engine/engine.h"
#include "engine/shape.h"
#include "engine/text.h"
#include "engine/widgets/spinner.h"

namespace vemora {
namespace {

Node& addSpinner(Group& parent, App& app) {
    return parent.add<Spinner>(
        {.picture = app.assets.file("lib/widget/spinner/spinner.png"), .size = {77, 77}, .at = {CX, CY}});
}

}  // namespace

kavo_loading::kavo_loading(App& app, Options options) : Group(app.engine) {
    auto& blocker = addDim(*this, 0);
    Node& sign =
        options.hasSpinner ? addSpinner(*this, app) : add<Text>({.text = "Loading...", .size = 50, .at = {CX, CY}});
    sign.alpha = 0;

    const auto reveal = [&blocker, &sign] {
        blocker.alpha = 0.7;
        sign.alpha = 1;
    };
    // In debug the sign shows from the start, and the timer's later reveal changes nothing.
    if (app.isDebug) reveal();
    after(options.delayTime, reveal);
    after(options.timeOut, [this, callback = std::move(options.callback)] {
        remove();
        if (callback) callback();
    });
}

void Loading::show(kavo_loading::Options options) {
    hide();
    if (parent_) overlay_ = parent_->add<kavo_loading>(app_, std::move(options));
}

void Loading::hide() {
    remove(overlay_);
}

}  // namespace vemora
