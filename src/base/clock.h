#pragma once

#include <cstdint>

namespace vemora {

/// The wall clock, handed in so that a test can replace it.
class Clock {
public:
    virtual ~Clock() = default;

    virtual std::int64_t epochMillis() const = 0;
    std::int64_t epochSeconds() const { return epochMillis() / 1000; }
};

class SystemClock final : public Clock {
public:
    std::int64_t epochMillis() const override;
};

/// Moves only when told.
class ManualClock final : public Clock {
public:
    /// Starts on a weekday noon in January 2027.
    explicit ManualClock(std::int64_t startMillis = 1'800'014'400'000) : millis_(startMillis) {}

    std::int64_t epochMillis() const override { return millis_; }
    void advance(std::int64_t millis) { millis_ += millis; }

private:
    std::int64_t millis_;
};

}  // namespace vemora
