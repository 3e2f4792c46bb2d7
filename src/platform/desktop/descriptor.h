/*
 * Ties the closing of a file descriptor to one owner, leaving -1 in whatever it is moved from.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace vemora {

/// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    // The number held before goes with the parameter, whose destructor closes it.
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() {
        if (*this) ::close(number_);
    }

    int get() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }

private:
    int number_;
};

}  // namespace vemora
