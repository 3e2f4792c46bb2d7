#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/scope.h"

namespace vemora {

/// What the callback of a repeating timer knows of it and may change.
struct Timer : Registration {
    int count = 0;     ///< 1 at the first firing.
    double delay = 0;  ///< The wait before the next firing, in milliseconds.

    void cancel() { active = false; }
};

/// Timers on the engine's time. Each fires at most once a frame, and never in the call that started it.
class Timers {
public:
    static constexpr int forever = -1;

    /// `now` is the engine's time, which it keeps up to date.
    explicit Timers(const double& now) : now_(now) {}

    Subscription after(double delay, std::function<void()> callback);
    Subscription every(double delay, std::function<void(Timer&)> callback, int times = forever);

    /// Fires what is due, earliest first.
    void advance();
    std::size_t count() const;

private:
    struct Entry;

    std::vector<std::shared_ptr<Entry>> entries_;
    const double& now_;
};

}  // namespace vemora
