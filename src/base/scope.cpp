/*
 * Ends callbacks by clearing the flag in a Registration shared with their source. Subscription
 * keeps the registration alive and clears the flag when it goes, Handle only watches it through a
 * weak pointer, and Scope gathers subscriptions to end them together.
 */
#include "base/scope.h"

#include <utility>

namespace vemora {

void Handle::cancel() const {
    if (const auto registration = registration_.lock()) registration->active = false;
}

bool Handle::isActive() const {
    const auto registration = registration_.lock();
    return registration && registration->active;
}

Subscription::Subscription(std::shared_ptr<Registration> registration) : registration_(std::move(registration)) {}

Subscription::Subscription(Subscription&& other) noexcept = default;

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Without this the old callback would stay active with nobody left to cancel it.
        cancel();
        registration_ = std::move(other.registration_);
    }
    return *this;
}

Subscription::~Subscription() {
    cancel();
}

void Subscription::cancel() {
    // The pointer is emptied in the same step, so a second cancel, or the destructor after it,
    // does nothing.
    if (const auto registration = std::exchange(registration_, nullptr)) registration->active = false;
}

bool Subscription::isActive() const {
    return registration_ && registration_->active;
}

Scope& Scope::operator+=(Subscription subscription) {
    // The parameter is destroyed on return, which cancels it.
    if (closed_) return *this;
    // Sweeping only when the vector is full keeps a long-lived scope small at constant amortised cost.
    if (subscriptions_.size() == subscriptions_.capacity()) {
        std::erase_if(subscriptions_, [](const Subscription& held) { return !held.isActive(); });
    }
    subscriptions_.push_back(std::move(subscription));
    return *this;
}

Handle Scope::keep(Subscription subscription) {
    // Taken before the move, which empties `subscription`. In a closed scope the handle comes back
    // inactive.
    auto handle = subscription.handle();
    *this += std::move(subscription);
    return handle;
}

void Scope::clear() {
    // The list is detached before its subscriptions die, so code run by their destruction finds an
    // empty scope and can add to it.
    std::exchange(subscriptions_, {});
}

void Scope::close() {
    // Set before clearing, so that anything added during the clean-up is cancelled as well.
    closed_ = true;
    clear();
}

}  // namespace vemora
