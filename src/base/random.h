#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace vemora {

/// A seeded source of chance that gives the same numbers with every standard library. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    /// From `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high);
    /// From `low` up to, but not including, `high`.
    double real(double low = 0, double high = 1);
    bool chance(double probability) { return real() < probability; }

    /// `items` must not be empty.
    template <typename Items>
    auto& pick(Items& items) {
        return items[between(0, static_cast<int>(std::size(items)) - 1)];
    }

    template <typename Items>
    void shuffle(Items& items) {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
            std::swap(items[last], items[between(0, last)]);
        }
    }

private:
    std::uint64_t state_;
};

}  // namespace vemora
