#include "screens/shared/balance_look_up.h"

#include "app/app.h"
#include "net/velt_client.h"

namespace vemora {

void askBalancesAgain(App& app) {
    app.client.getUserInfo(app.player.userId);
    // One that went out on no connection is never answered.
    if (const net::Ticket sent = app.client.lastTicket(); sent.connection != 0)
        app.player.balanceLookUps.push_back(sent);
}

}  // namespace vemora
