#include "screens/minigames/tai_xiu/standing_stakes.h"

#include <algorithm>
#include <set>

#include "app/app.h"
#include "engine/engine.h"
#include "net/velt_client.h"
#include "screens/minigames/show_balances.h"
#include "screens/shared/balance_look_up.h"
#include "screens/shared/claims.h"
#include "screens/shared/settlement_look_ups.h"

namespace vemora::minigames {
namespace {

constexpr int bettingState = 0, balancingState = 1;
/// How long the house balances the sides when the server does not say.
constexpr double usualBalancingTime = 5;
/// The result travels to the client after the round's end.
constexpr double settlingMargin = 1000;
/// Longer than a round lasts from its first bet to its payment, for a round of which the client knows no time.
constexpr double longestRound = 60'000;
/// As long as a wait overlay waits.
constexpr double answerTimeOut = 10'000;

ChipType otherThan(ChipType currency) {
    return currency == ChipType::gold ? ChipType::koin : ChipType::gold;
}

}  // namespace

StandingStakes::StandingStakes(App& app, Node& owner, std::function<void(ChipType)> onForgotten)
    : app_(app),
      owner_(owner),
      onForgotten_(std::move(onForgotten)),
      balancingTime_(usualBalancingTime),
      sessions_(app.client.sessionOpened.connect([this] { onSessionOpened(); })) {}

void StandingStakes::betSent(ChipType currency, Money bet) {
    sent(currency, bet);
}

// No overlay waits for its answer, so it has a time-out of its own.
void StandingStakes::cancelSent(ChipType currency) {
    sent(currency, 0);
    cancelWait_ = owner_.after(answerTimeOut, [this] { waitEnded(); });
}

void StandingStakes::sent(ChipType currency, Money bet) {
    // One that went out on no connection moves nothing.
    if (const net::Ticket ticket = app_.client.lastTicket(); ticket.connection != 0)
        unanswered_.push_back({ticket, currency, bet});
}

// By its ticket; but after an answer that was lost or came twice the tickets of that connection are out of step, and
// the oldest request of its kind is the likeliest: a bet waits behind its overlay, which ends every earlier wait.
std::optional<StandingStakes::Sent> StandingStakes::answered(bool isBet) {
    const auto isOfKind = [isBet](const Sent& sent) { return (sent.bet > 0) == isBet; };
    const net::Ticket answer = app_.client.answering();
    auto found =
        std::ranges::find_if(unanswered_, [&](const Sent& sent) { return sent.ticket == answer && isOfKind(sent); });
    if (found == unanswered_.end()) found = std::ranges::find_if(unanswered_, isOfKind);
    if (found == unanswered_.end()) return std::nullopt;
    const Sent sent = *found;
    unanswered_.erase(found);
    return sent;
}

// An answer that is nobody's, such as a late one after its wait ended, changes the stake on show but not the balance.
void StandingStakes::betAccepted(ChipType shown, std::optional<Side> side, Money total) {
    const auto bet = answered(true);
    if (!side) return askBalances();
    const ChipType currency = bet ? bet->currency : shown;
    stakes_[currency].on(*side) = total;
    if (bet) move(currency, -bet->bet);
}

void StandingStakes::refused(bool isBet) {
    answered(isBet);
}

void StandingStakes::cancelled(ChipType shown) {
    const auto cancel = answered(false);
    const ChipType currency = cancel ? cancel->currency : shown;
    const Pair stakes = std::exchange(stakes_[currency], {});
    move(currency, stakes.xiu + stakes.tai);
}

void StandingStakes::waitEnded() {
    if (unanswered_.empty()) return;
    unanswered_.clear();
    askBalances();
}

void StandingStakes::subscribed(ChipType currency, std::optional<int> state, Pair stakes,
                                std::optional<double> balancingTime) {
    if (balancingTime) balancingTime_ = *balancingTime;
    // Once the result is out, the stakes shown are those that it has settled.
    if (state != bettingState && state != balancingState) stakes = {};
    // Answers come in order: a bet in that currency that has not been answered by now never will be.
    const bool hasLostBets = std::erase_if(unanswered_, [currency](const Sent& sent) {
                                 return sent.currency == currency && sent.bet > 0;
                             }) > 0;
    Pair& known = stakes_[currency];
    // The round of her stakes ended unseen, or a stake or a refund went untold.
    const bool hasMissed = hasLostBets || (known.any() && known != stakes);
    known = stakes;
    if (!hasMissed) return;
    lookUps_[currency].cancel();
    askBalances();
}

void StandingStakes::timeRound(ChipType currency, std::optional<int> state, double secondsLeft) {
    double left = 0;
    if (state == bettingState) left = secondsLeft + balancingTime_;
    if (state == balancingState) left = secondsLeft;
    settledBy_[currency] = app_.engine.now() + left * 1000 + settlingMargin;
}

void StandingStakes::roundStarted(ChipType currency) {
    if (!stakes_[currency].any()) return;
    // The end of the round before, and its payment, went missing.
    forget(currency);
    askBalances();
}

void StandingStakes::roundEnded(ChipType currency, bool bringsBalance) {
    const Pair stakes = std::exchange(stakes_[currency], {});
    lookUps_[currency].cancel();
    if (stakes.any() && !bringsBalance) askBalances();
}

std::optional<ChipType> StandingStakes::paidBack(ChipType shown, Side side, Money amount) {
    const auto holds = [&](ChipType currency) { return stakes_[currency].on(side) >= amount; };
    const ChipType other = otherThan(shown);
    const bool isShown = holds(shown);
    if (!isShown && !holds(other)) {
        askBalances();
        return std::nullopt;
    }
    // Either might have had it back: the balances tell.
    if (isShown && holds(other) && amount > 0) askBalances();
    const ChipType currency = isShown ? shown : other;
    stakes_[currency].on(side) -= amount;
    move(currency, amount);
    return currency;
}

void StandingStakes::leave(ChipType currency) {
    if (!stakes_[currency].any()) return;
    const auto due = settledBy_.find(currency);
    const double delay = due == settledBy_.end() ? 0 : std::max(due->second - app_.engine.now(), 0.0);
    lookUps_[currency] = owner_.after(delay, [this, currency] {
        forget(currency);
        askBalances();
    });
}

void StandingStakes::handOver() {
    std::set<ChipType> staked;
    for (const auto& [currency, stakes] : stakes_) {
        if (stakes.any()) staked.insert(currency);
    }
    // A bet that has not been answered may have been taken.
    for (const Sent& sent : unanswered_) {
        if (sent.bet > 0) staked.insert(sent.currency);
    }
    const double now = app_.engine.now();
    for (const ChipType currency : staked) {
        const auto due = settledBy_.find(currency);
        app_.state<SettlementLookUps>().lookUpAt(due == settledBy_.end() ? now + longestRound
                                                                         : std::max(due->second, now));
    }
    stakes_.clear();
    unanswered_.clear();
    lookUps_.clear();
}

// What waited for an answer on the connection before waits in vain, and the news of a round may have gone with it.
void StandingStakes::onSessionOpened() {
    bool isUnsure = !unanswered_.empty();
    unanswered_.clear();
    for (auto& [currency, stakes] : stakes_) {
        if (!stakes.any()) continue;
        isUnsure = true;
        const auto due = settledBy_.find(currency);
        if (due != settledBy_.end() && due->second <= app_.engine.now()) forget(currency);
    }
    if (isUnsure) askBalances();
}

void StandingStakes::forget(ChipType currency) {
    stakes_[currency] = {};
    lookUps_[currency].cancel();
    onForgotten_(currency);
}

void StandingStakes::move(ChipType currency, Money amount) {
    if (amount == 0) return;
    // Like a claim's reward, it is the client's own addition, which a balance held from an earlier answer takes in.
    Reward{.koin = currency == ChipType::koin ? amount : 0, .gold = currency == ChipType::gold ? amount : 0}.creditTo(
        app_.player);
    showBalances(app_);
}

void StandingStakes::askBalances() {
    askBalancesAgain(app_);
}

}  // namespace vemora::minigames
