#pragma once

#include <cstddef>
#include <vector>

namespace vemora {

/// Drops the oldest items, those at the front, until at most `count` are left: a history that shows the latest.
template <typename T>
void keepLatest(std::vector<T>& items, std::size_t count) {
    if (items.size() > count) items.erase(items.begin(), items.end() - static_cast<std::ptrdiff_t>(count));
}

}  // namespace vemora
