#pragma once

#include <string>

#include "server/core/protocol.h"

namespace vemora::server {

/// A moment as the calendar and the clocks of Vietnam show it.
struct LocalTime {
    explicit LocalTime(Millis sinceEpoch);

    /// "15/01/2027 19:00"
    std::string text() const;

    int year = 0;
    int month = 0;
    int day = 0;
    int daysInMonth = 0;
    int hour = 0;
    int minute = 0;
};

}  // namespace vemora::server
