/*
 * Builds a scrolling column of provider tiles and reports the tapped one by its index in the given
 * codes. It also works out the promotion multipliers for cards and SMS. The tiles, the codes and
 * the reported index share one order, which ties a tile to its provider.
 */
#include "screens/payment/topup/provider_column.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/services/promotions.h"
#include "engine/image.h"
#include "engine/widgets/scroll_view.h"
#include "screens/payment/furniture.h"
#include "screens/payment/topup/tag_km.h"

namespace vemora::payment {
namespace {

constexpr Size tileSize{220, 110};
constexpr double margin = 20;
/// Leaves room for the first tile's tag.
constexpr Vec2 firstTile{48, 26};
constexpr double tileGap = 14;
/// From a tile's top-left corner: the tag, even at the height of its pulse, stays on its own tile.
constexpr Vec2 tagOffset{4, 44};

const CardProvider* providerOf(std::string_view code) {
    const auto found = std::ranges::find(cardProviders, code, &CardProvider::code);
    // Null marks a code that is not a card provider; such a tile gets a plain frame and its code
    // as text.
    return found == cardProviders.end() ? nullptr : &*found;
}

Picture tilePicture(App& app, std::string_view code, bool isSelected) {
    const CardProvider* provider = providerOf(code);
    if (!provider) return app.assets.frame("layout", isSelected ? "layout_chose" : "layout_chose1");
    const char* state = isSelected ? "select" : "normal";
    // This one card has its pictures in files of their own, not among the button frames.
    if (code == "VCARD") return app.assets.file(fmt::format("img/card_{}_{}.png", state, provider->image));
    return app.assets.frame("button", fmt::format("{}_{}", provider->image, state));
}

double multiplierOf(App& app, bool PromotionTable::*isRunning, double PromotionTable::*multiplier) {
    const PromotionTable& table = app.state<Promotions>().promotionTable;
    // Both the general switch and the one for this kind of payment must be on. A multiplier below
    // 1 counts as 1, so a promotion never lowers the yield: 0.5 gives 1, and 1.2 stays 1.2.
    return table.isPromotion && table.*isRunning ? std::max(table.*multiplier, 1.0) : 1;
}

}  // namespace

double cardMultiplier(App& app) {
    return multiplierOf(app, &PromotionTable::cardPromotion, &PromotionTable::cardMultiplyCase);
}

double smsMultiplier(App& app) {
    return multiplierOf(app, &PromotionTable::smsPromotion, &PromotionTable::smsMultiplyCase);
}

ProviderColumn::ProviderColumn(App& app, Options options) : Group(app.engine), app_(app), options_(std::move(options)) {
    const Size size{firstTile.x + tileSize.width + 14, options_.panelHeight - 2 * margin};
    Group& column = add<ScrollView>({.size = size, .topLeft = {margin, margin}}).content();

    for (std::size_t index = 0; index < options_.codes.size(); ++index) {
        // Tiles lie 124 apart, so the third starts at 26 + 2 × 124 = 274.
        const Box place = Box::at(firstTile + Vec2{0, index * (tileSize.height + tileGap)}, tileSize);
        tiles_.push_back(&column.add<Image>({.size = tileSize, .at = place.centre()}));
        tiles_.back()->onTap([this, index] {
            select(index);
            // The tile is marked first, then the owner is told.
            options_.onSelect(index);
        });
        if (!providerOf(options_.codes[index])) addCell(column, place, options_.codes[index], smallFontSize);
        if (index < options_.taggedTiles)
            column.add<tag_km>(app, Vec2{place.left, place.top} + tagOffset).setText(options_.multiplier);
    }
    // Gives the tiles their first pictures, which they are made without. onSelect is not called
    // here, so an owner must itself start from index 0.
    select(0);
}

void ProviderColumn::select(std::size_t selected) {
    // Every picture is set anew, which also unmarks the tile chosen before; with no codes this
    // does nothing.
    for (std::size_t index = 0; index < tiles_.size(); ++index) {
        tiles_[index]->setPicture(tilePicture(app_, options_.codes[index], index == selected));
    }
}

}  // namespace vemora::payment
