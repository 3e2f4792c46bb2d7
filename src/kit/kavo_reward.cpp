/*
 * Builds the whole popup in its constructor, back to front: a dim, a card with a strip and a
 * message, the amounts on that strip and a button. The dim, the card's close control, its
 * background and the button share one function, which removes the group and reports to nobody. The
 * amounts are laid out from 0 rightwards and centred once both are in.
 */
#include "kit/kavo_reward.h"

#include "app/app.h"
#include "base/amounts.h"
#include "engine/engine.h"
#include "engine/shape.h"
#include "kit/dialog_plate.h"
#include "kit/kavo_button.h"
#include "kit/labels.h"

namespace vemora {
namespace {

constexpr double stripY = 10;

// An amount of 0 or less adds nothing, so gold alone starts at 0 with no gap before it.
void appendAmount(Group& row, App& app, const char* icon, Money amount) {
    if (amount <= 0) return;
    const double left = row.numChildren() == 0 ? 0 : row.localBounds().right + 20;
    auto& image = row.add<Image>(
        {.picture = app.assets.frame("extra", icon), .size = {68, 66}, .at = {left, 0}, .anchor = anchors::left});
    row.add<Text>({.text = convert_number(amount),
                   .size = smallFontSize,
                   .at = {image.bounds().right + 5, 0},
                   .anchor = anchors::left,
                   .color = app.theme.mainTextColor});
}

}  // namespace

kavo_reward::kavo_reward(App& app, Options options) : Group(app.engine) {
    const auto close = [this] { remove(); };
    addDim(*this, 0.7).onTap(close);

    auto card = smallCard(app, std::move(options.title));
    // The dim added above already covers the scene; a second one would darken it twice.
    card.dim = std::nullopt;
    card.onClose = close;
    auto& plate = add<DialogPlate>(app, std::move(card));
    const Box box = plate.card();

    plate.add<Image>(
        {.picture = app.assets.frame("layout", "layout_taisan"), .size = {box.width() - 10, 53}, .at = {0, stripY}});
    auto& message =
        plate.add<Text>({.text = options.text ? *options.text : app.dictionary.getString("kavo_popup.unknown_message"),
                         .size = smallFontSize,
                         .at = {0, -50},
                         .color = app.theme.mainTextColor,
                         .width = box.width() - 80,
                         .align = options.align});
    // A text 64 high around -50 ends at -18, just above the strip's top edge at -16.5.
    shrinkToHeight(message, 64);

    auto& amounts = plate.add<Group>(Vec2{0, stripY});
    appendAmount(amounts, app, "_chip", options.koin);
    appendAmount(amounts, app, "_gold", options.gold);
    // A row 300 wide starts at -150. Both amounts must be in before the width is read.
    amounts.x = -amounts.width() / 2;

    plate.background().onTap(close);
    plate.add<kavo_button>(
        app, {.text = "Đồng ý", .fontSize = smallFontSize, .at = {0, box.bottom - 70}, .onRelease = close});
    plate.tweenFrom({.alpha = 0, .time = 200});
}

}  // namespace vemora
