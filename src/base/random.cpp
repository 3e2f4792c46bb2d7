/*
 * Draws a repeatable sequence from one 64-bit state, which next advances and the other methods
 * scale into a range.
 */
#include "base/random.h"

namespace vemora {

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::between(int low, int high) {
    // No number is drawn here, so the sequence does not advance.
    if (high <= low) return low;
    // Widened before subtracting, since the span of two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

double Random::real(double low, double high) {
    // A double holds 53 bits exactly, so the fraction stays below 1.
    return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
}

}  // namespace vemora
