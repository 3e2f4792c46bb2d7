/*
 * Tracks the requests that move money until they are answered or lost. awaited_ holds those still
 * open, and last_ holds the latest request sent, if it moves money and is still open. Each path
 * erases a request before emitting lost, so a request is not reported twice.
 */
#include "net/money_requests.h"

#include <algorithm>

namespace vemora::net {

void MoneyRequests::sent(RequestCode code, Ticket ticket, bool movesMoney) {
    last_.reset();
    // One that went out on no connection moves nothing.
    if (!movesMoney || ticket.connection == 0) return;
    last_ = MoneyRequest{code, ticket};
    awaited_.push_back(*last_);
}

void MoneyRequests::answered(RequestCode code, Ticket ticket) {
    std::erase(awaited_, MoneyRequest{code, ticket});
    if (last_ == MoneyRequest{code, ticket}) last_.reset();
}

void MoneyRequests::connectionEnded(std::uint64_t connection) {
    std::vector<MoneyRequest> ended;
    std::erase_if(awaited_, [&](const MoneyRequest& request) {
        if (request.ticket.connection != connection) return false;
        ended.push_back(request);
        return true;
    });
    if (last_ && last_->ticket.connection == connection) last_.reset();
    // Emitted only after both members are up to date, so a listener that asks isAwaited gets
    // false.
    for (const MoneyRequest& request : ended) lost.emit(request);
}

void MoneyRequests::waitEnded(const MoneyRequest& request) {
    // If an answer or the connection's end came first, nothing is left to report.
    if (std::erase(awaited_, request) == 0) return;
    if (last_ == request) last_.reset();
    lost.emit(request);
}

bool MoneyRequests::isAwaited(const MoneyRequest& request) const {
    return std::ranges::find(awaited_, request) != awaited_.end();
}

}  // namespace vemora::net
