/*
 * Small pieces that the payment screens share: bold labels, table cells, the balance plate and the
 * way back to the lobby. Both addCell() and BalanceBox build their texts through addLabel().
 */
#include "screens/payment/furniture.h"

#include "app/screen.h"
#include "base/amounts.h"
#include "engine/image.h"
#include "engine/scenes.h"
#include "screens/routes.h"

namespace vemora::payment {

Text& addLabel(Group& parent, Text::Options options) {
    // Replaces any font the caller has set.
    options.font = fontStyleBold;
    return parent.add<Text>(std::move(options));
}

Text& addCell(Group& row, const Box& cell, std::string text, double size, Color color) {
    // Both sides together: a cell 120 wide leaves 104 for its text.
    constexpr double margins = 16;
    return addLabel(row, {.text = std::move(text),
                          .size = size,
                          .at = cell.centre(),
                          .color = color,
                          .fitWidth = cell.width() - margins});
}

void returnToLobbyScreen(App& app) {
    if (Screen* beneath = app.currentScreen(); beneath && routes::isLobbyScreen(beneath->name()))
        beneath->overlayEnded();
}

BalanceBox::BalanceBox(App& app, Vec2 at) : Group(app.engine, at), app_(app) {
    const Box plate = add<Image>({.picture = app.assets.frame("layout", "layout_ruvo"), .size = {340, 60}}).bounds();
    add<Image>({.picture = app.assets.frame("extra", "_gold"), .at = {plate.left + 26, 0}});
    amount_ = addLabel(*this, {.text = convert_number(app.player.gold),
                               .at = {18, 0},
                               .color = amountColor,
                               .fitWidth = plate.width() - 100});
}

void BalanceBox::followPlayer() {
    everyFrame([this, shown = app_.player.gold](double) mutable {
        // Writes the text only when the balance has changed since the last frame. From 500 to 300,
        // the exchange returns 500 and leaves 300 in `shown`, which is then drawn.
        if (std::exchange(shown, app_.player.gold) != app_.player.gold) setText(convert_number(shown));
    });
}

}  // namespace vemora::payment
