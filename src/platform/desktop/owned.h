#pragma once

#include <memory>

namespace vemora {

/// Owns an object of a C library, whose type may be incomplete where this is declared: `Owned<T> t(make(), destroy)`.
template <typename T>
class Owned : public std::unique_ptr<T, void (*)(T*)> {
public:
    Owned(T* object = nullptr, void (*destroy)(T*) = nullptr) : std::unique_ptr<T, void (*)(T*)>(object, destroy) {}
};

}  // namespace vemora
