/*
 * Puts the parts of the service together, restores them from saved state and offers modules the
 * shared ways to notify, pay and tell the day.
 */
#include "server/core/server.h"

#include "server/features.h"

namespace vemora::server {

// Members are initialised in the order of their declaration: `options` comes first because the
// others read it after `given` has been moved from. Modules are added last, when everything they
// may use exists.
Server::Server(const Clock& clock, ServerOptions given)
    : options(std::move(given)),
      accounts(options.saved["accounts"]),
      state(shelvesFrom(options.saved["state"])),
      dealer(options.seed),
      timers(clock),
      sessions(*this),
      clock_(clock) {
    addFeatures(*this);
}

// Empties the list by hand because a vector does not promise the order in which it destroys its
// elements.
Server::~Server() {
    // Later modules build on earlier ones.
    while (!modules_.empty()) modules_.pop_back();
}

Value Server::save() const {
    return Value::object({{"accounts", accounts.save()}, {"state", toValue(state)}});
}

void Server::notify(const Account& account, Code code, Value payload) {
    sessions.notify(account, code, std::move(payload));
}

Money Server::credit(Account& account, ChipType currency, Money amount, std::optional<UpdateMoneyTypeCode> reason) {
    const Money change = account.adjust(currency, amount);
    if (reason && change != 0) {
        notify(
            account, NotifyCode::UPDATE_MONEY,
            Value::object(
                {{"change", change}, {"total", account.balance(currency)}, {"chipType", currency}, {"type", reason}}));
    }
    return change;
}

std::int64_t Server::today() const {
    constexpr std::int64_t hour = 3600, offsetFromUtc = 7 * hour;
    // The day changes at 17:00 UTC: 61200 s plus 25200 s is 86400 s, which gives day 1.
    return (clock_.epochSeconds() + offsetFromUtc) / (24 * hour);
}

}  // namespace vemora::server
