#pragma once

#include "base/scope.h"
#include "net/payment.h"

namespace vemora {
class App;
}

namespace vemora::payment {

/// `app.state<LateBalances>()`, made at start: a transfer or an exchange may be answered after its overlay has closed,
/// and the balances of that answer must not be lost then. While the overlay is open, its tabs hear the answers.
class LateBalances {
public:
    explicit LateBalances(App& app);

private:
    void show();

    App& app_;
    Scope listeners_;
};

}  // namespace vemora::payment
