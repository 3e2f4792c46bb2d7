#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vemora {

/// Keeps the most recently used values whose costs fit a budget.
template <typename T>
class LruCache {
public:
    explicit LruCache(double budget) : budget_(budget) {}

    /// Valid until the next insert.
    const T* find(std::string_view key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        return &found->second->value;
    }

    /// `key` must be new. The value stays until the next insert at least, whatever it costs.
    const T& insert(std::string key, T value, double cost) {
        for (cost_ += cost; cost_ > budget_ && !entries_.empty(); entries_.pop_back()) {
            cost_ -= entries_.back().cost;
            index_.erase(entries_.back().key);
        }
        entries_.push_front({std::move(key), std::move(value), cost});
        index_.emplace(entries_.front().key, entries_.begin());
        return entries_.front().value;
    }

private:
    struct Entry {
        std::string key;
        T value;
        double cost;
    };

    double budget_;
    double cost_ = 0;
    std::list<Entry> entries_;  // Newest first.
    std::unordered_map<std::string_view, typename std::list<Entry>::iterator> index_;
};

}  // namespace vemora
