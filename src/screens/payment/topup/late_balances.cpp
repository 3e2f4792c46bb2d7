#include "screens/payment/topup/late_balances.h"

#include "app/screen.h"
#include "net/velt_client.h"

namespace vemora::payment {

LateBalances::LateBalances(App& app) : app_(app) {
    listeners_ += app.client.addRequestListener(net::onTransferGoldDone, [this](auto result, const auto& balances) {
        if (result != net::ResultCode::SUCCESS) return;
        app_.player.gold = balances.gold.value_or(app_.player.gold);
        show();
    });
    listeners_ +=
        app.client.addRequestListener(net::onConvertGoldToCoinDone, [this](auto result, const auto& balances) {
            if (result != net::ResultCode::SUCCESS) return;
            app_.player.gold = balances.gold.value_or(app_.player.gold);
            app_.player.koin = balances.koin.value_or(app_.player.koin);
            show();
        });
}

void LateBalances::show() {
    if (Screen* screen = app_.currentScreen()) screen->updateMoney();
}

}  // namespace vemora::payment
