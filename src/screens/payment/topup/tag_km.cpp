/*
 * Draws a tilted percentage over a badge picture, and shows or hides the whole group as the
 * multiplier changes.
 */
#include "screens/payment/topup/tag_km.h"

#include <fmt/format.h>

#include "app/app.h"
#include "engine/image.h"
#include "kit/kavo_display_transition.h"
#include "screens/payment/furniture.h"

namespace vemora::payment {

tag_km::tag_km(App& app, Vec2 at) : Group(app.engine, at), app_(app) {
    add<Image>({.picture = app.assets.frame("button", "khuyenmai"), .size = {92, 94}});
    valueText_ = addLabel(*this, {.text = "200%", .size = 23, .at = {4, -3}, .color = {1, 1, 0}, .fitWidth = 60});
    valueText_->rotation = -30;
    isVisible = false;
}

void tag_km::setText(double multiplier) {
    // 1.5 reads "150%". Fourteen digits hide the rounding noise of a product such as 1.1 * 100.
    valueText_->setText(fmt::format("{:.14g}%", multiplier * 100));
    // A multiplier below 1 changes the text but not the visibility.
    if (multiplier >= 1) isVisible = multiplier > 1;
    if (isVisible && !pulse_) pulse_ = drawAttention(*this, app_);
}

}  // namespace vemora::payment
