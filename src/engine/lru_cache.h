#pragma once

#include <cstddef>
#include <limits>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vemora {

/// Keeps the most recently used values whose costs fit a budget, and no more than `mostEntries` of them.
template <typename T>
class LruCache {
public:
    explicit LruCache(double budget, std::size_t mostEntries = std::numeric_limits<std::size_t>::max())
        : budget_(budget), mostEntries_(mostEntries) {}

    /// Valid until the next insert.
    const T* find(std::string_view key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        return &found->second->value;
    }

    /// `key` must be new. The value stays until the next insert at least, whatever it costs.
    const T& insert(std::string key, T value, double cost) {
        cost_ += cost;
        while (!entries_.empty() && (cost_ > budget_ || entries_.size() >= mostEntries_)) {
            cost_ -= entries_.back().cost;
            index_.erase(entries_.back().key);
            entries_.pop_back();
        }
        entries_.push_front({std::move(key), std::move(value), cost});
        index_.emplace(entries_.front().key, entries_.begin());
        return entries_.front().value;
    }

    /// Forgets `key`'s value, where there is one.
    void erase(std::string_view key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return;
        const auto entry = found->second;
        cost_ -= entry->cost;
        index_.erase(found);  // First, as its key lives in the entry.
        entries_.erase(entry);
    }

    std::size_t size() const { return entries_.size(); }
    double cost() const { return cost_; }

private:
    struct Entry {
        std::string key;
        T value;
        double cost;
    };

    double budget_;
    std::size_t mostEntries_;
    double cost_ = 0;
    std::list<Entry> entries_;  // Newest first.
    std::unordered_map<std::string_view, typename std::list<Entry>::iterator> index_;
};

}  // namespace vemora
