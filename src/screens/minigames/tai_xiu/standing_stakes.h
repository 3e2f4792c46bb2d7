#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "base/money.h"
#include "base/scope.h"
#include "net/ticket.h"
#include "screens/minigames/tai_xiu/pad.h"

namespace vemora {
class App;
class Node;
}  // namespace vemora

namespace vemora::minigames {

/// The player's own stakes on tài xỉu, in both currencies, and what they do to the balances on show. The server takes
/// a stake from the balance as it accepts it, gives back a refund or a cancel at once, and pays at the round's end,
/// which it tells only those who follow that currency's rounds. Wherever the client may have missed a settlement, it
/// asks for the balances once the outcome must be known.
class StandingStakes {
public:
    using Side = TaiXiuPad::Side;
    struct Pair {
        Money xiu = 0;
        Money tai = 0;

        Money& on(Side side) { return side == Side::tai ? tai : xiu; }
        bool any() const { return xiu != 0 || tai != 0; }
        bool operator==(const Pair&) const = default;
    };

    /// `onForgotten` hears of the stakes of a round that has ended unseen, which no pad may show any longer. The
    /// timers belong to `owner`.
    StandingStakes(App& app, Node& owner, std::function<void(ChipType)> onForgotten);

    // As each request that moves money goes out.
    void betSent(ChipType currency, Money bet);
    void cancelSent(ChipType currency);

    // The answers, while they are delivered.
    /// `total` is her stake on `side` now. Without a side, the answer does not say where the money went.
    void betAccepted(ChipType shown, std::optional<Side> side, Money total);
    void refused(bool isBet);
    void cancelled(ChipType shown);
    /// The wait for an answer is over: one that has not come may have moved money.
    void waitEnded();

    // The rounds of a currency that the window follows.
    /// `stakes` are hers in the round that the answer names.
    void subscribed(ChipType currency, std::optional<int> state, Pair stakes, std::optional<double> balancingTime);
    /// The round's state changed, with so many seconds left in it.
    void timeRound(ChipType currency, std::optional<int> state, double secondsLeft);
    void roundStarted(ChipType currency);
    /// The end of the round settles her stakes, with her new balance where it brings one.
    void roundEnded(ChipType currency, bool bringsBalance);
    /// A refund names no currency, and never exceeds the stake that it comes from: it is of the one whose stake on
    /// `side` can hold it, the shown one first. Nothing when none can.
    std::optional<ChipType> paidBack(ChipType shown, Side side, Money amount);
    /// No more news of `currency`'s round will come.
    void leave(ChipType currency);
    /// The window goes, and with it all news of the rounds: the app looks the balances up once the rounds of her stakes
    /// must have ended.
    void handOver();

private:
    struct Sent {
        net::Ticket ticket;
        ChipType currency;
        Money bet = 0;  ///< None for a cancel.
    };

    void sent(ChipType currency, Money bet);
    std::optional<Sent> answered(bool isBet);
    void onSessionOpened();
    void forget(ChipType currency);
    /// Changes the balance on show as the server has changed its own.
    void move(ChipType currency, Money amount);
    void askBalances();

    App& app_;
    Node& owner_;
    std::function<void(ChipType)> onForgotten_;
    std::map<ChipType, Pair> stakes_;
    std::map<ChipType, double> settledBy_;  ///< The engine's time by which each round's result has come.
    std::map<ChipType, Handle> lookUps_;
    std::vector<Sent> unanswered_;
    Handle cancelWait_;
    double balancingTime_;
    Subscription sessions_;
};

}  // namespace vemora::minigames
