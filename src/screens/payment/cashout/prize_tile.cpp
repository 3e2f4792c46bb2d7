/*
 * Builds one prize's tile: the plate and name first, then the picture, now or on a later frame,
 * and the price below. The tile does not know where pictures come from; it only calls the function
 * it is given until that returns a value. The prize can be chosen only once its picture is in
 * place.
 */
#include "screens/payment/cashout/prize_tile.h"

#include "app/app.h"
#include "base/amounts.h"
#include "engine/image.h"
#include "kit/labels.h"
#include "screens/payment/furniture.h"

namespace vemora::payment {
namespace {

constexpr double pictureSide = 230;
constexpr double priceY = 160;

}  // namespace

PrizeTile::PrizeTile(App& app, const net::RewardItem& prize, std::function<std::optional<Picture>()> picture,
                     std::function<void()> onChosen)
    : Group(app.engine) {
    add<Image>({.picture = app.assets.frame("layout", "layout_doithuong"), .size = size});
    shrinkToHeight(
        addLabel(*this,
                 {.text = prize.name, .size = 28, .at = {0, -148}, .width = size.width - 70, .align = Align::center}),
        76);

    // A picture that is ready now appears with the tile, without a frame's delay.
    if (auto shown = picture()) {
        showPicture(app, std::move(*shown), std::move(onChosen));
    } else {
        // The callback has to cancel its own handle, which exists only after everyFrame() returns;
        // sharing it lets the callback reach the value assigned later.
        auto waiting = std::make_shared<Handle>();
        *waiting = everyFrame([this, &app, picture = std::move(picture), onChosen, waiting](double) {
            auto shown = picture();
            if (!shown) return;
            waiting->cancel();
            showPicture(app, std::move(*shown), onChosen);
        });
    }

    auto& price = add<Group>(Vec2{0, priceY});
    price.add<Image>({.picture = app.assets.frame("extra", "_gold"), .size = {52, 50}, .anchor = anchors::right});
    addLabel(price, {.text = convert_number(prize.gold),
                     .at = {4, 0},
                     .anchor = anchors::left,
                     .color = amountColor,
                     .fitWidth = 160});
    // Centres icon and amount as one: with a text 100 wide they span -52 to 104, so the group
    // moves left by 26.
    price.x = -price.bounds().centre().x;
}

void PrizeTile::showPicture(App& app, Picture picture, std::function<void()> onChosen) {
    if (!picture) picture = app.assets.frame("button", "gold_5");
    auto& image = add<Image>({.picture = std::move(picture), .at = {0, 6}});
    // The longer side becomes 230: a 460 by 300 picture is halved to 230 by 150. The 1.0 keeps a
    // picture without size from dividing by zero.
    image.setScale(pictureSide / std::max({image.width(), image.height(), 1.0}));
    image.onTap(std::move(onChosen));
}

}  // namespace vemora::payment
