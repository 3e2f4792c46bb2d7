/*
 * Splits a moment in milliseconds since the epoch into date and clock fields at seven hours ahead
 * of UTC.
 */
#include "server/core/calendar.h"

#include <fmt/format.h>

#include <chrono>

namespace vemora::server {

LocalTime::LocalTime(Millis sinceEpoch) {
    namespace chrono = std::chrono;
    constexpr chrono::hours offsetFromUtc{7};
    const auto moment = chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(sinceEpoch)) + offsetFromUtc;
    // The offset has to be added before rounding down to the day: 18:30 UTC is already 01:30 of
    // the next date.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);

    year = static_cast<int>(date.year());
    month = static_cast<int>(unsigned{date.month()});
    day = static_cast<int>(unsigned{date.day()});
    // `last` takes leap years into account, so February gets 28 or 29.
    daysInMonth = static_cast<int>(unsigned{(date.year() / date.month() / chrono::last).day()});
    hour = static_cast<int>(time.hours().count());
    minute = static_cast<int>(time.minutes().count());
}

std::string LocalTime::text() const {
    return fmt::format("{:02}/{:02}/{} {:02}:{:02}", day, month, year, hour, minute);
}

}  // namespace vemora::server
