/*
 * Registers the payment screens under their routes, so that they can be opened by route.
 */
#include "screens/install.h"

#include "engine/scenes.h"
#include "screens/payment/cashout/cashout_scene.h"
#include "screens/payment/store/store_overlay.h"
#include "screens/payment/topup/late_balances.h"
#include "screens/payment/topup/topup_overlay.h"
#include "screens/routes.h"

namespace vemora::payment {

void install(App& app) {
    app.scenes.add<TopupOverlay>(routes::topup_new, app);
    app.scenes.add<StoreOverlay>(routes::topup_iap, app);
    app.scenes.add<CashoutScene>(routes::cashout, app);
    // The result is dropped: the call is made only for its effect on the app's state.
    app.state<LateBalances>();
}

}  // namespace vemora::payment
