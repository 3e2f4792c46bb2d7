#pragma once

#include <functional>
#include <optional>

#include "base/scope.h"
#include "net/money_requests.h"

namespace vemora {

class App;

/// What a machine says of a spin whose answer did not come.
inline constexpr const char* unknownSpinText =
    "Chưa rõ kết quả lượt quay. Vui lòng kiểm tra lại số dư trước khi quay tiếp.";
class Node;

/// `app.state<UnknownOutcomes>()`, made at start: a request that can move money whose answer is lost (its wait ends,
/// its line is cut, its session is renewed, another login follows) leaves the balances unknown. They are looked up
/// once its outcome must be known: at once on the connection that carried it, whose answers keep their order, or else
/// as soon as a session is open again. Whatever scene is on show then takes them, also one that hears no look-up of
/// its own.
class UnknownOutcomes {
public:
    explicit UnknownOutcomes(App& app);

    /// No outcome waits for a look-up of the balances, nor a look-up for its answer.
    bool areBalancesKnown() const;
    /// The balances may have moved unseen, as when an outcome is not known: they are looked up once they can be.
    void mustLookUp();

private:
    void sessionOpened();
    void lookUp();

    App& app_;
    Scope scope_;
    Subscription lookUps_;
    bool isLookUpDue_ = false;
};

/// One action of a screen that moves money, followed from its request to its answer. When its answer does not come,
/// the screen tells the player that the outcome is not known and to check her balance, and the action is not offered
/// again without that word until the balances are known. Owned by a node of the screen, whose timers it uses.
class MoneyAction {
public:
    /// `tell` says that the outcome is not known yet; for a request whose answer did not come, it runs while
    /// isWaiting() still holds. The wait is that of the screen's loading overlay.
    MoneyAction(App& app, Node& owner, std::function<void()> tell, double wait = 10'000);

    /// Right after the request went out.
    void sent();
    /// In the answer's handler, before anything else: the request waits no more.
    void answered();
    /// The answer came, but what it says of the money cannot be read.
    void unknown();
    /// For the action's button: false, after telling her again, while an outcome is not known.
    bool mayGoAgain();
    bool isWaiting() const { return request_.has_value(); }

private:
    void lost(const net::MoneyRequest& request);

    App& app_;
    Node& owner_;
    std::function<void()> tell_;
    double wait_;
    std::optional<net::MoneyRequest> request_;
    Handle waitEnd_;
    bool isUnknown_ = false;
    Subscription losses_;
};

}  // namespace vemora
