/*
 * Keeps timers in a queue sorted by due time, which moves only when runDue is called.
 */
#include "server/core/timers.h"

#include <vector>

namespace vemora::server {

Subscription Timers::after(Millis delay, std::function<void()> call) {
    return add(delay, 0, std::move(call));
}

Subscription Timers::every(Millis period, std::function<void()> call) {
    return add(period, period, std::move(call));
}

Subscription Timers::add(Millis delay, Millis period, std::function<void()> call) {
    auto timer = std::make_shared<Timer>();
    timer->call = std::move(call);
    timer->period = period;
    queue_.emplace(clock_.epochMillis() + delay, timer);
    return Subscription(std::move(timer));
}

void Timers::runDue() {
    const Millis now = clock_.epochMillis();
    // Taking out everything due before the first call keeps timers set by those calls for the next
    // run.
    std::vector<std::shared_ptr<Timer>> due;
    while (!queue_.empty() && queue_.begin()->first <= now) due.push_back(queue_.extract(queue_.begin()).mapped());

    for (const auto& timer : due) {
        // An earlier call of this run may have cancelled this one.
        if (!timer->active) continue;
        if (timer->period > 0) {
            // Counts from now, without catching up: a period of 100 due at 1000 but run at 1250
            // comes next at 1350.
            queue_.emplace(now + timer->period, timer);
        } else {
            timer->active = false;
        }
        timer->call();
    }
}

}  // namespace vemora::server
