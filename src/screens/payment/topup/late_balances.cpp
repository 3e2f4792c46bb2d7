/*
 * Listens for the answers to transfers and exchanges for as long as it lives, independently of the
 * tabs. A success updates the player's balances and then the current screen. An unknown outcome is
 * handed to UnknownOutcomes, and a plain failure changes nothing.
 */
#include "screens/payment/topup/late_balances.h"

#include "app/screen.h"
#include "net/velt_client.h"
#include "screens/payment/unknown_outcome.h"
#include "screens/shared/money_outcome.h"

namespace vemora::payment {

LateBalances::LateBalances(App& app) : app_(app) {
    listeners_ += app.client.addRequestListener(net::onTransferGoldDone, [this](auto result, const auto& balances) {
        if (isOutcomeUnknown(result, balances.has_value())) return app_.state<UnknownOutcomes>().mustLookUp();
        if (result != net::ResultCode::SUCCESS || !balances) return;
        // A transfer passes on gold alone; an exchange moves both currencies and passes both.
        app_.player.takeBalances(balances->gold, std::nullopt);
        show();
    });
    listeners_ +=
        app.client.addRequestListener(net::onConvertGoldToCoinDone, [this](auto result, const auto& balances) {
            if (isOutcomeUnknown(result, balances.has_value())) return app_.state<UnknownOutcomes>().mustLookUp();
            if (result != net::ResultCode::SUCCESS || !balances) return;
            app_.player.takeBalances(balances->gold, balances->koin);
            show();
        });
}

void LateBalances::show() {
    // With no current screen the balances are already stored in the player.
    if (Screen* screen = app_.currentScreen()) screen->updateMoney();
}

}  // namespace vemora::payment
