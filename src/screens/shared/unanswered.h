#pragma once

#include <algorithm>
#include <deque>
#include <optional>

namespace vemora {

/// What the requests of one kind asked for. Their answers name nothing, but come in the order of the requests.
template <typename Subject>
class Unanswered {
public:
    void add(Subject subject) { subjects_.push_back(std::move(subject)); }

    /// What the answer that has just come is about. Nothing when no request was waiting.
    std::optional<Subject> take() {
        if (subjects_.empty()) return std::nullopt;
        const Subject oldest = subjects_.front();
        subjects_.pop_front();
        // One answer ends the retries too: if the first was lost for good, a leftover would take every later answer.
        if (std::ranges::count(subjects_, oldest) == std::ssize(subjects_)) subjects_.clear();
        return oldest;
    }

private:
    std::deque<Subject> subjects_;
};

}  // namespace vemora
