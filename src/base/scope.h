#pragma once

#include <memory>
#include <vector>

namespace vemora {

/// The state that a callback's source (timer, listener list, HTTP call) shares with the callback's owner.
/// The source checks `active` before every call, drops the registration once it is false, and clears it itself when
/// it will never call again.
struct Registration {
    bool active = true;
};

/// Can cancel a registration that something else owns. Dropping or overwriting a handle cancels nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(const std::shared_ptr<Registration>& registration) : registration_(registration) {}

    void cancel() const;
    /// False once cancelled or finished.
    bool isActive() const;

private:
    std::weak_ptr<Registration> registration_;
};

/// Owns one registration: the callback is never called after this is cancelled, replaced or destroyed.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Registration> registration);
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void cancel();
    /// False once cancelled or finished.
    bool isActive() const;
    Handle handle() const { return Handle(registration_); }

private:
    std::shared_ptr<Registration> registration_;
};

/// Keeps subscriptions for as long as their owner lives, so that nobody writes a clean-up list.
class Scope {
public:
    Scope& operator+=(Subscription subscription);
    /// As +=, for a subscription that may have to end early.
    Handle keep(Subscription subscription);

    /// Cancels everything held so far; the scope can be filled again.
    void clear();
    /// Cancels everything, and whatever is added later too.
    void close();

private:
    std::vector<Subscription> subscriptions_;
    bool closed_ = false;
};

}  // namespace vemora
