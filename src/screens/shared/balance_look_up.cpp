#include "screens/shared/balance_look_up.h"

#include "app/app.h"
#include "app/screen.h"
#include "net/account.h"
#include "net/velt_client.h"
#include "screens/shared/money_outcome.h"

namespace vemora {

void askBalancesAgain(App& app) {
    app.client.getUserInfo(app.player.userId);
    // One that went out on no connection is never answered.
    if (const net::Ticket sent = app.client.lastTicket(); sent.connection != 0)
        app.player.balanceLookUps.push_back(sent);
}

bool takeLookedUpBalances(App& app, net::ResultCode result, const std::optional<net::UserRecord>& user) {
    if (!app.player.endBalanceLookUp(app.client.answering())) return false;
    if (result != net::ResultCode::SUCCESS || !user || user->id != app.player.userId) return true;
    app.player.takeBalances(user->gold, user->koin);
    // A link is rewarded: one whose answer was lost shows here. A row that she dismissed stays dismissed.
    app.player.linkAcc = app.player.linkAcc || user->link_acc.value_or(false);
    app.player.linkFB = app.player.linkFB || user->link_fb.value_or(false) || !user->faceBookId.value_or("").empty();
    showOwnBalances(app);
    app.state<UnknownOutcomes>().recordHeard(app.client.answering());
    return true;
}

bool takeOwnBalances(App& app, net::ResultCode result, const std::optional<net::UserRecord>& user) {
    if (result != net::ResultCode::SUCCESS || !user || user->id != app.player.userId) return false;
    app.player.takeBalances(user->gold, user->koin);
    app.state<UnknownOutcomes>().recordHeard(app.client.answering());
    return true;
}

void showOwnBalances(App& app) {
    Screen* screen = app.currentScreen();
    if (!screen) return;
    screen->updateMoney();
    if (screen->tableCurrency()) screen->updateOwnSeat();
}

}  // namespace vemora
