/*
 * Sells packages whose details come from the server and whose product ids come from Purchases.
 * create() tells Purchases which overlay is open, then asks for the exchange list; the answer goes
 * through showPackages() to one tile per package, and a tap goes through iapTouch() to buy().
 * Tiles and product ids are matched by position alone, so both lists must keep the same order.
 */
#include "screens/payment/store/store_overlay.h"

#include <fmt/format.h>

#include "engine/image.h"
#include "engine/scenes.h"
#include "engine/widgets/scroll_view.h"
#include "kit/dialog_plate.h"
#include "net/velt_client.h"
#include "screens/payment/furniture.h"
#include "screens/payment/store/purchases.h"
#include "screens/payment/sums.h"

namespace vemora::payment {
namespace {

constexpr Size rowSize{820, 380};
constexpr Size tileSize{240, 264};
constexpr double tilePitch = 300;
constexpr std::size_t tilePictures = 5;

}  // namespace

void StoreOverlay::create() {
    auto& purchases = app_.state<Purchases>();
    purchases.openStore(Purchases::Opener::store);
    // Ends the wait that iapTouch() starts; the purchase itself lives on in Purchases if this
    // overlay closes first.
    scope() += purchases.heard.connect([this] { loading_.hide(); });
    scope() += app_.client.addRequestListener(net::onGetKoinExchangeDone, [this](auto, const auto& items) {
        loading_.hide();
        showPackages(items);
    });
    loading_.show();
    app_.client.getKoinExchange();

    // Without an answer the player still needs the close button.
    after(kavo_loading::Options{}.timeOut, [this] {
        // If the list does come after this, showPackages() replaces the empty plate.
        if (!panel_) showPackages({});
    });
}

void StoreOverlay::hide(Phase phase) {
    if (phase == Phase::will) returnToLobbyScreen(app_);
}

void StoreOverlay::showPackages(std::vector<net::ExchangeItem> items) {
    // Other types go before any index is given out, so index 0 is the first "iap" package and
    // pairs with productIds()[0].
    std::erase_if(items, [](const auto& item) { return item.type != "iap"; });
    if (std::ssize(items) > longestList) items.resize(longestList);

    vemora::remove(panel_);
    auto& panel = add<DialogPlate>(app_, {.color = app_.theme.accentColor, .dim = 2.0 / 3, .onClose = [this] {
                                              app_.scenes.hideOverlay(fade(200));
                                          }});
    panel_ = panel;
    auto& row = panel.add<ScrollView>(
        {.size = rowSize, .topLeft = {-rowSize.width / 2, -rowSize.height / 2 + 36}, .axis = Axis::horizontal});

    // Centres a short row: two packages take 600 of 820, so the margin is 110 and the tiles sit at
    // 260 and 560. Three need 900, so the margin is 0 and the row scrolls.
    const double margin = std::max(0.0, (rowSize.width - items.size() * tilePitch) / 2);
    for (std::size_t index = 0; index < items.size(); ++index) {
        addTile(row.content(), {margin + (index + 0.5) * tilePitch, rowSize.height / 2}, items[index], index);
    }
}

void StoreOverlay::addTile(Group& row, Vec2 at, const net::ExchangeItem& package, std::size_t index) {
    constexpr double labelOffset = tileSize.height / 2 + 24;
    auto& tile = row.add<Group>(at);
    // Pictures run from iap_1 to iap_5; a sixth package and those after it reuse iap_5.
    tile.add<Image>({.picture = app_.assets.frame("frame", fmt::format("iap_{}", std::min(index + 1, tilePictures))),
                     .size = tileSize});
    addLabel(tile, {.text = fmt::format("{:.14g} $", package.money),
                    .size = normalFontSize,
                    .at = {0, -labelOffset},
                    .fitWidth = tileSize.width});
    addLabel(tile, {.text = chipText(package.gold),
                    .size = normalFontSize,
                    .at = {0, labelOffset},
                    .color = amountColor,
                    .fitWidth = tileSize.width});
    tile.onTap([this, index] { iapTouch(index); });
}

void StoreOverlay::iapTouch(std::size_t index) {
    auto& purchases = app_.state<Purchases>();
    // The server may list more packages than there are product ids; a tap on such a tile does
    // nothing.
    if (index >= purchases.productIds().size()) return;
    loading_.show();
    purchases.buy(purchases.productIds()[index]);
}

}  // namespace vemora::payment
