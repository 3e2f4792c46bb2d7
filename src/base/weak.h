#pragma once

#include <concepts>
#include <memory>

namespace vemora {

/// Base of objects that others may point at without owning them.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

protected:
    ~Trackable() { expire(); }

    /// From now on every Weak to this object is empty, although its memory may live a little longer.
    void expire() { *alive_ = false; }
    bool isExpired() const { return !*alive_; }

private:
    template <typename T>
    friend class Weak;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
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
        if (target) alive_ = static_cast<const Trackable*>(target)->alive_;
    }

    template <typename Derived>
    requires std::convertible_to<Derived*, T*> Weak(const Weak<Derived>& other) : Weak(other.get()) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) failOnEmptyWeak();
        return *target_;
    }

    bool operator==(const Weak& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace vemora
