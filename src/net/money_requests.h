#pragma once

#include <optional>
#include <vector>

#include "base/signal.h"
#include "net/ticket.h"
#include "net/wire/codes.h"

namespace vemora::net {

/// A request that can move money (net/wire/money_moves.h), by its code and its ticket.
struct MoneyRequest {
    RequestCode code;
    Ticket ticket;

    bool operator==(const MoneyRequest&) const = default;
};

/// Follows each request that can move money from its sending to its answer. One whose answer can no longer come (its
/// connection has ended) or is no longer waited for (its wait is over) is reported lost, once: its outcome is not
/// known, and only a look-up of the balances tells it. An answer that comes after its wait is still its own.
class MoneyRequests {
public:
    /// Of every request sent; `movesMoney` tells which are followed.
    void sent(RequestCode code, Ticket ticket, bool movesMoney);
    void answered(RequestCode code, Ticket ticket);
    /// Every request that went out on `connection` and waits: none of their answers will come.
    void connectionEnded(std::uint64_t connection);
    /// The player has waited long enough for it.
    void waitEnded(const MoneyRequest& request);

    bool isAwaited(const MoneyRequest& request) const;
    /// The request sent last, when it can move money and is awaited.
    std::optional<MoneyRequest> lastSent() const { return last_; }

    Signal<const MoneyRequest&> lost;

private:
    std::vector<MoneyRequest> awaited_;
    std::optional<MoneyRequest> last_;
};

}  // namespace vemora::net
