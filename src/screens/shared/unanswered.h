#pragma once

#include <algorithm>
#include <deque>
#include <optional>

namespace vemora {

/// What the requests of one kind asked for. Their answers come in the order of the requests, and name nothing, or
/// only enough to tell some subjects apart.
template <typename Subject>
class Unanswered {
public:
    void add(Subject subject) { subjects_.push_back(std::move(subject)); }

    /// What the answer that has just come is about. Nothing when no request was waiting.
    std::optional<Subject> take() {
        if (subjects_.empty()) return std::nullopt;
        const Subject oldest = takeOldest();
        // One answer ends the retries too: if the first was lost for good, a leftover would take every later answer.
        if (std::ranges::count(subjects_, oldest) == std::ssize(subjects_)) subjects_.clear();
        return oldest;
    }

    /// The same for an answer that tells what it may be about: the oldest subject that `fits`, since an answer to an
    /// earlier one would have come first, so the subjects before it were lost. As take() when none fits.
    template <typename Fits>
    std::optional<Subject> take(Fits fits) {
        const auto fitting = std::ranges::find_if(subjects_, fits);
        if (fitting == subjects_.end()) return take();
        subjects_.erase(subjects_.begin(), fitting);
        return takeOldest();
    }

private:
    Subject takeOldest() {
        Subject oldest = std::move(subjects_.front());
        subjects_.pop_front();
        return oldest;
    }

    std::deque<Subject> subjects_;
};

}  // namespace vemora
