#pragma once

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace vemora {

/// Owns at most one object of each type, made when it is first asked for.
class States {
public:
    ~States();

    template <typename T, typename Context>
    T& get(Context& context) {
        if (void* known = find(typeid(T))) return *static_cast<T*>(known);
        if constexpr (std::is_abstract_v<T>) {
            failUnprovided(typeid(T));
        } else if constexpr (std::is_constructible_v<T, Context&>) {
            return *static_cast<T*>(keep(typeid(T), std::make_shared<T>(context)));
        } else {
            return *static_cast<T*>(keep(typeid(T), std::make_shared<T>()));
        }
    }

    template <typename Base, typename Derived, typename Context>
    void redirect(Context& context) {
        static_assert(!std::is_same_v<Base, Derived>);
        locate(typeid(Base), [this, &context] { return static_cast<Base*>(&get<Derived>(context)); });
    }

    /// Newest first, so an object outlives those whose constructors asked for it.
    void clear();

private:
    [[noreturn]] static void failUnprovided(std::type_index type);

    void* find(std::type_index type) const;
    void* keep(std::type_index type, std::shared_ptr<void> object);
    void locate(std::type_index type, std::function<void*()> locator);

    std::map<std::type_index, std::function<void*()>> locators_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> objects_;
};

}  // namespace vemora
