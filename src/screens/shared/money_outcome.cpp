#include "screens/shared/money_outcome.h"

#include <algorithm>

#include "app/app.h"
#include "engine/engine.h"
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
    return !isLookUpDue_ && !isAsking();
}

// Any record of hers answered at or after the place of the first look-up since the balances became due is as new as
// that look-up: the server answers in order. One of a connection before waits in vain (sessionOpened()).
bool UnknownOutcomes::isAsking() const {
    return asked_ && !(heard_ && heard_->connection == asked_->connection && heard_->place >= asked_->place);
}

void UnknownOutcomes::recordHeard(const net::Ticket& answer) {
    const bool wasKnown = areBalancesKnown();
    heard_ = answer;
    if (!wasKnown && areBalancesKnown()) known.emit();
}

void UnknownOutcomes::mustLookUp() {
    isLookUpDue_ = true;
    tries_ = 0;
    asked_.reset();  // A look-up asked before may have been answered before the move.
    // A look-up on a connection whose socket has gone could not be answered; the next session asks.
    if (app_.client.isSessionOpen() && app_.client.isConnected()) lookUp();
}

void UnknownOutcomes::askIfDue() {
    if (isLookUpDue_ && app_.client.isSessionOpen() && app_.client.isConnected()) lookUp();
}

// What waited for an answer on a connection before this one waits in vain: the look-ups of the balances too.
void UnknownOutcomes::sessionOpened() {
    const std::uint64_t connection = app_.client.lastTicket().connection;
    const auto isLost = [connection](const net::Ticket& lookUp) { return lookUp.connection < connection; };
    if (std::erase_if(app_.player.balanceLookUps, isLost) > 0) isLookUpDue_ = true;
    asked_.reset();
    tries_ = 0;
    if (isLookUpDue_) lookUp();
}

void UnknownOutcomes::lookUp() {
    askBalancesAgain(app_);
    ++tries_;
    const net::Ticket sent = app_.client.lastTicket();
    if (sent.connection == 0) return;
    if (!asked_) asked_ = sent;
    isLookUpDue_ = false;
    lookUpWaits_ = app_.engine.timers().after(lookUpWait, [this] { lookUpUnanswered(); });
}

// Its answer may still come, and is then taken as a look-up's: its ticket stays in the player's list.
// Logged out or with the line down, it stays due, and the next session asks.
void UnknownOutcomes::lookUpUnanswered() {
    if (!isAsking()) return;
    isLookUpDue_ = true;
    if (tries_ < lookUpTries) askIfDue();
}

MoneyAction::MoneyAction(App& app, Node& owner, std::function<void()> tell, double wait)
    : app_(app),
      owner_(owner),
      tell_(std::move(tell)),
      wait_(wait),
      losses_(app.client.moneyRequests().lost.connect([this](const auto& request) { lost(request); })),
      known_(app.state<UnknownOutcomes>().known.connect([this] {
          if (!std::exchange(isUnknown_, false)) return;
          if (refresh_) refresh_();
      })) {}

// Several may wait at once, where no overlay holds her: each has a wait of its own.
void MoneyAction::sent() {
    // One that went out on no connection moves nothing.
    const std::optional<net::MoneyRequest> request = app_.client.moneyRequests().lastSent();
    if (!request) return;
    requests_.push_back(*request);
    owner_.after(wait_, [this, request = *request] {
        if (std::ranges::find(requests_, request) != requests_.end()) app_.client.moneyRequests().waitEnded(request);
    });
}

// The answer being heard is that of the request with its ticket; one that comes by another way, of the oldest.
bool MoneyAction::answered() {
    const net::Ticket answer = app_.client.answering();
    const auto isItsOwn = [&](const auto& request) { return request.ticket == answer; };
    if (std::erase_if(requests_, isItsOwn) > 0) return true;
    // Those of the connections before its own will never be answered.
    std::erase_if(lost_, [&](const auto& request) { return request.ticket.connection < answer.connection; });
    if (std::erase_if(lost_, isItsOwn) > 0) return false;
    if (!requests_.empty()) requests_.pop_front();
    return true;
}

void MoneyAction::unknown() {
    isUnknown_ = true;
    app_.state<UnknownOutcomes>().mustLookUp();
    tell_();
}

bool MoneyAction::mayGoAgain() {
    auto& outcomes = app_.state<UnknownOutcomes>();
    if (isUnknown_ && !outcomes.areBalancesKnown()) {
        outcomes.askIfDue();
        tell_();
        return false;
    }
    isUnknown_ = false;
    return true;
}

void MoneyAction::lost(const net::MoneyRequest& request) {
    const auto waiting = std::ranges::find(requests_, request);
    if (waiting == requests_.end()) return;
    isUnknown_ = true;
    lost_.push_back(request);
    tell_();
    std::erase(requests_, request);
}

}  // namespace vemora
