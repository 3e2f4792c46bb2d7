/*
 * Passes tài xỉu requests to one table for each currency. Subscribing first leaves every table, so
 * a player watches at most one, and that is the table a request to clear bets goes to. Logging out
 * ends the watching but does not touch the stakes, which the table still settles.
 */
#include "server/dice/tai_xiu.h"

#include "server/core/server.h"

namespace vemora::server {

TaiXiu::TaiXiu(Server& server) : Module(server) {
    using enum net::TaiXiuAction;
    on(RequestCode::TAI_XIU, SUBSCRIBE, [this](const Request& request) {
        unsubscribe(request.account);
        return tableFor(request).subscribe(request.account);
    });
    on(RequestCode::TAI_XIU, ADD_BET, [this](const Request& request) {
        return tableFor(request).addBet(request.account, request.number("pot"), request.number("bet"));
    });
    on(RequestCode::TAI_XIU, CLEAR_BET, &TaiXiu::clearBet);
    on(RequestCode::TAI_XIU, GET_USER_HISTORY, [this](const Request& request) {
        return Value::object({{"history", tableFor(request).roundsOf(request.account)}});
    });
    scope_ += server.sessions.loggedOut.connect([this](Account& account) { unsubscribe(account); });
}

TaiXiuTable& TaiXiu::tableFor(const Request& request) {
    const ChipType currency = currencyOf(request.number("chipType"));
    // Builds the table in place, since it can't be copied, and only if the currency has none yet:
    // constructing one starts its rounds. Later requests get the same table.
    return tables_.try_emplace(currency, server_, currency).first->second;
}

void TaiXiu::unsubscribe(const Account& account) {
    for (auto& [currency, table] : tables_) table.subscribers.erase(account.id);
}

// The request names no currency: it means the one that the player is looking at.
Answer TaiXiu::clearBet(const Request& request) {
    for (auto& [currency, table] : tables_) {
        if (table.subscribers.contains(request.account.id)) return table.clearBet(request.account);
    }
    return ResultCode::BAD_REQUEST;
}

}  // namespace vemora::server
