#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "base/scope.h"
#include "base/signal.h"
#include "net/money_requests.h"

namespace vemora {

class App;
class Node;

/// What a machine says of a spin whose answer did not come.
inline constexpr const char* unknownSpinText =
    "Chưa rõ kết quả lượt quay. Vui lòng kiểm tra lại số dư trước khi quay tiếp.";

/// `app.state<UnknownOutcomes>()`, made at start: a request that can move money whose answer is lost (its wait ends,
/// its line is cut, its session is renewed, another login follows) leaves the balances unknown. They are looked up
/// once its outcome must be known: at once on the connection that carried it, whose answers keep their order, or else
/// as soon as a session is open again. Whatever scene is on show then takes them, also one that hears no look-up of
/// its own. A look-up unanswered within its wait on a line that stays up is asked again, a few times; after those, at
/// the next askIfDue().
class UnknownOutcomes {
public:
    /// How long a look-up waits for its answer before it is asked again, and how many times it is asked in all.
    static constexpr double lookUpWait = 10'000;
    static constexpr int lookUpTries = 3;

    explicit UnknownOutcomes(App& app);

    /// No outcome waits for a look-up of the balances, nor a look-up for its answer.
    bool areBalancesKnown() const;
    /// The balances may have moved unseen, as when an outcome is not known: they are looked up once they can be.
    void mustLookUp();
    /// Looks them up again where a look-up is due and none waits for its answer, as after the tries have run out.
    void askIfDue();
    /// A look-up asked here keeps a timer for its wait, answered or not, until the wait ends.
    std::size_t timersHeld() const { return lookUpWaits_.isActive() ? 1 : 0; }
    /// An answer to GET_USER_INFO that carried her own record, by its ticket. Only such an answer, at or after the
    /// place of the look-up, makes the balances known: one that failed leaves the look-up to be asked again.
    void recordHeard(const net::Ticket& answer);

    /// The balances are known again, after an outcome that was not.
    Signal<> known;

private:
    bool isAsking() const;
    void sessionOpened();
    void lookUp();
    void lookUpUnanswered();

    App& app_;
    Scope scope_;
    Subscription lookUps_;
    Subscription lookUpWaits_;
    std::optional<net::Ticket> asked_;  ///< Of the first look-up asked here since the balances became due.
    std::optional<net::Ticket> heard_;  ///< Of the latest answer that carried her record.
    int tries_ = 0;
    bool isLookUpDue_ = false;
};

/// One action of a screen that moves money, each of its requests followed to its answer. When an answer does not come,
/// the screen tells the player that the outcome is not known and to check her balance, and the action is not offered
/// again without that word until the balances are known. Owned by a node of the screen, whose timers it uses.
class MoneyAction {
public:
    /// `tell` says that the outcome is not known yet; for a request whose answer did not come, it runs while
    /// isWaiting() still holds. The wait is that of the screen's loading overlay.
    MoneyAction(App& app, Node& owner, std::function<void()> tell, double wait = 10'000);

    /// Right after the request went out.
    void sent();
    /// In the answer's handler, before anything else: its request waits no more. False for the answer of one already
    /// reported lost, whose outcome the look-up of the balances tells: it moves no balance on its own.
    bool answered();
    /// After answered(): the answer came, but what it says of the money cannot be read.
    void unknown();
    /// For the action's button: false, after telling her again, while an outcome is not known.
    bool mayGoAgain();
    bool isWaiting() const { return !requests_.empty(); }
    /// Runs once the balances are known after an outcome of this action that was not: the screen asks again for what
    /// the outcome may have changed.
    void whenKnown(std::function<void()> refresh) { refresh_ = std::move(refresh); }

private:
    void lost(const net::MoneyRequest& request);

    App& app_;
    Node& owner_;
    std::function<void()> tell_;
    double wait_;
    std::deque<net::MoneyRequest> requests_;  ///< Sent and awaited, oldest first.
    std::vector<net::MoneyRequest> lost_;     ///< Reported lost, and not answered since.
    bool isUnknown_ = false;
    std::function<void()> refresh_;
    Subscription losses_;
    Subscription known_;
};

}  // namespace vemora
