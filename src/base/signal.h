#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "base/scope.h"

namespace vemora {

/// An event with any number of listeners. A listener may connect, cancel or destroy the signal while it is called.
template <typename... Args>
class Signal {
public:
    Subscription connect(std::function<void(Args...)> listener) {
        sweep();
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        slots_.push_back(slot);
        return Subscription(std::move(slot));
    }

    /// Calls the listeners that were connected before this call, oldest first.
    void emit(Args... args) {
        sweep();
        for (const auto slots = slots_; const auto& slot : slots) {
            if (slot->active) slot->listener(args...);
        }
    }

    std::size_t listenerCount() const {
        return std::count_if(slots_.begin(), slots_.end(), [](const auto& slot) { return slot->active; });
    }

private:
    struct Slot : Registration {
        std::function<void(Args...)> listener;
    };

    void sweep() {
        std::erase_if(slots_, [](const auto& slot) { return !slot->active; });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace vemora
