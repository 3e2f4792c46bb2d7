#pragma once

#include <functional>
#include <map>
#include <memory>

#include "base/clock.h"
#include "base/scope.h"
#include "server/core/protocol.h"

namespace vemora::server {

/// Calls that wait for the server's clock.
class Timers {
public:
    explicit Timers(const Clock& clock) : clock_(clock) {}

    Subscription after(Millis delay, std::function<void()> call);
    Subscription every(Millis period, std::function<void()> call);

    /// Runs what is due, earliest first. A timer set meanwhile waits for the next call.
    void runDue();

private:
    struct Timer : Registration {
        std::function<void()> call;
        Millis period = 0;
    };

    Subscription add(Millis delay, Millis period, std::function<void()> call);

    const Clock& clock_;
    std::multimap<Millis, std::shared_ptr<Timer>> queue_;
};

}  // namespace vemora::server
