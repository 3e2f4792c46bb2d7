/*
 * Reads the wall clock as milliseconds since the Unix epoch; it can jump when the system time is
 * set.
 */
#include "base/clock.h"

#include <chrono>

namespace vemora {

std::int64_t SystemClock::epochMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace vemora
