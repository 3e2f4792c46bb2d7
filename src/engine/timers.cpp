/*
 * Keeps timers in a list shared with their subscriptions and fires the due ones on each advance().
 * Cancelling just clears a flag; the entry is dropped at the end of a pass.
 */
#include "engine/timers.h"

#include <algorithm>

namespace vemora {

struct Timers::Entry : Timer {
    std::function<void(Timer&)> callback;
    double due = 0;
    int times = 0;
};

Subscription Timers::after(double delay, std::function<void()> callback) {
    return every(
        delay, [callback = std::move(callback)](Timer&) { callback(); }, 1);
}

Subscription Timers::every(double delay, std::function<void(Timer&)> callback, int times) {
    auto entry = std::make_shared<Entry>();
    entry->delay = delay;
    entry->callback = std::move(callback);
    entry->due = now_ + delay;
    entry->times = times;
    entries_.push_back(entry);
    return Subscription(std::move(entry));
}

void Timers::advance() {
    constexpr double roundingSlack = 1e-6;
    // Collected first, so callbacks may add timers while others fire. The pointers stay valid
    // because entries are erased only after the loop.
    std::vector<Entry*> due;
    for (const auto& entry : entries_) {
        if (entry->due <= now_ + roundingSlack) due.push_back(entry.get());
    }
    std::ranges::stable_sort(due, {}, &Entry::due);

    for (Entry* entry : due) {
        // A callback that ran earlier in this pass may have cancelled it.
        if (!entry->active) continue;
        if (++entry->count == entry->times) entry->cancel();
        // With delay 100, due at 200 and fired at 210, the next is due at 300. With delay 5 it
        // would be 205, which is raised to 210.
        entry->callback(*entry);
        // Counted from when it was due, so that it does not drift; but one that is faster than the frames owes nothing.
        entry->due = std::max(entry->due + entry->delay, now_);
    }
    std::erase_if(entries_, [](const auto& entry) { return !entry->active; });
}

std::size_t Timers::count() const {
    return std::ranges::count_if(entries_, [](const auto& entry) { return entry->active; });
}

}  // namespace vemora
