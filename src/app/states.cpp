/*
 * Keeps one object per type behind a locator function, which may return the object's address or
 * pass the request on to another type. A request tries find first and reaches keep only when no
 * locator is known.
 */
#include "app/states.h"

#include <cstdio>
#include <cstdlib>

namespace vemora {

States::~States() {
    clear();
}

void States::clear() {
    while (!objects_.empty()) {
        // Taken off the list first: its destructor may ask for others.
        const auto [type, object] = std::move(objects_.back());
        objects_.pop_back();
        // The object itself dies at the end of this pass, when its locator is already gone, so
        // nobody is handed one that is being destroyed.
        locators_.erase(type);
    }
}

void States::failUnprovided(std::type_index type) {
    std::fprintf(stderr, "Nothing provides the service %s\n", type.name());
    std::abort();
}

void* States::find(std::type_index type) const {
    const auto found = locators_.find(type);
    return found == locators_.end() ? nullptr : found->second();
}

void* States::keep(std::type_index type, std::shared_ptr<void> object) {
    // Read before the move below, which leaves `object` empty.
    void* address = object.get();
    objects_.emplace_back(type, std::move(object));
    locate(type, [address] { return address; });
    return address;
}

void States::locate(std::type_index type, std::function<void*()> locator) {
    // The last locator given for a type wins, so a later redirect replaces an earlier one.
    locators_[type] = std::move(locator);
}

}  // namespace vemora
