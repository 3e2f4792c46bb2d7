/*
 * Declares the overlay that turns the server's package list into tiles and passes a tapped tile's
 * index on as a purchase.
 */
#pragma once

#include <vector>

#include "app/screen.h"
#include "kit/kavo_loading.h"
#include "net/payment.h"

namespace vemora::payment {

/// Sells chip packages through the system's app store.
class StoreOverlay : public Screen {
public:
    using Screen::Screen;

    void create() override;
    void hide(Phase phase) override;

private:
    void showPackages(std::vector<net::ExchangeItem> items);
    void addTile(Group& row, Vec2 at, const net::ExchangeItem& package, std::size_t index);
    void iapTouch(std::size_t index);

    Loading loading_{*this, app_};
    // Empty until the first list arrives or the wait for it times out.
    Weak<Node> panel_;
};

}  // namespace vemora::payment
