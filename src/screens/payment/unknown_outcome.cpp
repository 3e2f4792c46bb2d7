/*
 * Counts the balance look-up, then requests the player's own user record.
 */
#include "screens/payment/unknown_outcome.h"

#include "app/app.h"
#include "net/velt_client.h"

namespace vemora::payment {

void askBalancesAgain(App& app) {
    ++app.player.balanceLookUps;
    app.client.getUserInfo(app.player.userId);
}

}  // namespace vemora::payment
