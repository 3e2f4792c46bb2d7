#include "screens/shared/money_outcome.h"

#include <algorithm>

#include "app/app.h"
#include "engine/node.h"
#include "net/account.h"
#include "net/velt_client.h"
#include "screens/shared/balance_look_up.h"

namespace vemora {

UnknownOutcomes::UnknownOutcomes(App& app)
    : app_(app),
      // Heard where no scene listens.
      lookUps_(app.client.addRequestFallback(
          net::onGetUserInfoDone,
          [this](auto result, const auto& user, const auto&) { takeLookedUpBalances(app_, result, user); })) {
    scope_ += app.client.moneyRequests().lost.connect([this](const net::MoneyRequest&) { mustLookUp(); });
    scope_ += app.client.sessionOpened.connect([this] { sessionOpened(); });
}

bool UnknownOutcomes::areBalancesKnown() const {
    return !isLookUpDue_ && app_.player.balanceLookUps.empty();
}

void UnknownOutcomes::mustLookUp() {
    isLookUpDue_ = true;
    // A look-up on a connection whose socket has gone could not be answered; the next session asks.
    if (app_.client.isSessionOpen() && app_.client.isConnected()) lookUp();
}

// What waited for an answer on a connection before this one waits in vain: the look-ups of the balances too.
void UnknownOutcomes::sessionOpened() {
    const std::uint64_t connection = app_.client.lastTicket().connection;
    const auto isLost = [connection](const net::Ticket& lookUp) { return lookUp.connection < connection; };
    if (std::erase_if(app_.player.balanceLookUps, isLost) > 0) isLookUpDue_ = true;
    if (isLookUpDue_) lookUp();
}

void UnknownOutcomes::lookUp() {
    isLookUpDue_ = false;
    askBalancesAgain(app_);
}

MoneyAction::MoneyAction(App& app, Node& owner, std::function<void()> tell, double wait)
    : app_(app),
      owner_(owner),
      tell_(std::move(tell)),
      wait_(wait),
      losses_(app.client.moneyRequests().lost.connect([this](const auto& request) { lost(request); })) {
    app.state<UnknownOutcomes>();
}

void MoneyAction::sent() {
    waitEnd_.cancel();
    // One that went out on no connection moves nothing.
    request_ = app_.client.moneyRequests().lastSent();
    if (!request_) return;
    waitEnd_ = owner_.after(wait_, [this] {
        if (request_) app_.client.moneyRequests().waitEnded(*request_);
    });
}

void MoneyAction::answered() {
    request_.reset();
    waitEnd_.cancel();
}

void MoneyAction::unknown() {
    answered();
    isUnknown_ = true;
    app_.state<UnknownOutcomes>().mustLookUp();
    tell_();
}

bool MoneyAction::mayGoAgain() {
    if (isUnknown_ && !app_.state<UnknownOutcomes>().areBalancesKnown()) {
        tell_();
        return false;
    }
    isUnknown_ = false;
    return true;
}

void MoneyAction::lost(const net::MoneyRequest& request) {
    if (request != request_) return;
    isUnknown_ = true;
    tell_();
    answered();
}

}  // namespace vemora
