#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/scope.h"
#include "net/listener.h"

namespace vemora::net {

/// Who listens to what. A topic's newest live registration is the one called; when it ends, the one before it is back.
class ListenerTable {
public:
    Subscription add(Topic topic, std::function<void(const Message&)> receive);
    /// Called only while the topic has no other live registration, whenever it was made.
    Subscription addFallback(Topic topic, std::function<void(const Message&)> receive);
    bool has(Topic topic) const;
    /// Calls the topic's listener, if any, which may itself add and cancel registrations.
    void deliver(Topic topic, const Message& message) const;
    std::size_t liveCount() const;
    /// How many messages a listener has taken so far, and how many answers found nobody.
    std::size_t deliveries() const { return deliveries_; }
    std::size_t unheardAnswers() const { return unheardAnswers_; }

private:
    struct Slot;

    std::shared_ptr<Slot> find(Topic topic) const;

    std::vector<std::shared_ptr<Slot>> slots_;
    mutable std::size_t deliveries_ = 0;
    mutable std::size_t unheardAnswers_ = 0;
};

}  // namespace vemora::net
