#pragma once

#include <concepts>
#include <memory>

namespace vemora {

/// Base of objects that others may point at without owning them.
class Trackable {
public:
    enum class Life { alive, expired, destroyed };

    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

protected:
    ~Trackable() { *life_ = Life::destroyed; }

    /// From now on every Weak to this object tests as empty, although its memory lives a little longer.
    void expire() { *life_ = Life::expired; }

private:
    template <typename T>
    friend class Weak;

    std::shared_ptr<Life> life_ = std::make_shared<Life>(Life::alive);
};

/// Reports a dereferenced empty Weak and ends the program: it is a bug, never an input error.
[[noreturn]] void failOnEmptyWeak();

/// A pointer that becomes empty when its target goes. Test it wherever the target may have gone.
template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T& target) : Weak(&target) {}
    Weak(T* target) : target_(target) {
        if (target) life_ = static_cast<const Trackable*>(target)->life_;
    }

    template <typename Derived>
    requires std::convertible_to<Derived*, T*> Weak(const Weak<Derived>& other) : Weak(other.get()) {}

    T* get() const { return life_ && *life_ == Trackable::Life::alive ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    /// Still allowed on an expired target, so a callback that has removed its own object can finish its work.
    T& operator*() const {
        if (!life_ || *life_ == Trackable::Life::destroyed) failOnEmptyWeak();
        return *target_;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Weak& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const Trackable::Life> life_;
};

}  // namespace vemora
