/*
 * Keeps the registrations in one vector and gives each message to at most one of them. add appends
 * at the back, addFallback inserts at the front and find searches from the back, so a fallback is
 * reached last. Ended registrations are skipped until the next add or addFallback removes them.
 */
#include "net/listener_table.h"

#include <algorithm>

namespace vemora::net {

struct ListenerTable::Slot : Registration {
    Topic topic;
    std::function<void(const Message&)> receive;
};

Subscription ListenerTable::add(Topic topic, std::function<void(const Message&)> receive) {
    std::erase_if(slots_, [](const auto& slot) { return !slot->active; });
    slots_.push_back(std::make_shared<Slot>(Slot{{}, topic, std::move(receive)}));
    return Subscription(slots_.back());
}

Subscription ListenerTable::addFallback(Topic topic, std::function<void(const Message&)> receive) {
    std::erase_if(slots_, [](const auto& slot) { return !slot->active; });
    // Of two fallbacks for a topic, the one made first is called, as it lies nearer the back.
    slots_.insert(slots_.begin(), std::make_shared<Slot>(Slot{{}, topic, std::move(receive)}));
    return Subscription(slots_.front());
}

bool ListenerTable::has(Topic topic) const {
    return find(topic) != nullptr;
}

void ListenerTable::deliver(Topic topic, const Message& message) const {
    // This shared pointer keeps the slot alive while receive runs, even if the listener cancels
    // itself and a new registration erases the slot.
    const auto slot = find(topic);
    if (!slot) {
        if (topic.kind == Topic::Kind::answer) ++unheardAnswers_;
        return;
    }
    ++deliveries_;
    slot->receive(message);
}

std::size_t ListenerTable::liveCount() const {
    return std::ranges::count_if(slots_, [](const auto& slot) { return slot->active; });
}

std::shared_ptr<ListenerTable::Slot> ListenerTable::find(Topic topic) const {
    const auto newest = std::find_if(slots_.rbegin(), slots_.rend(),
                                     [&](const auto& slot) { return slot->active && slot->topic == topic; });
    return newest == slots_.rend() ? nullptr : *newest;
}

}  // namespace vemora::net
