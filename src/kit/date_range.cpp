/*
 * Reads two local date texts into epoch seconds and tests the clock's time against them. Each text
 * is cut at the slashes, then at the space, then at the colon, and a piece that is no number makes
 * the answer false.
 */
#include "kit/date_range.h"

#include <charconv>
#include <ctime>
#include <optional>

#include "base/clock.h"
#include "base/split.h"

namespace vemora {
namespace {

// The whole text must be one number from 0 to 9999, so "12a" and an empty text fail. The offset is
// added after that check: "2027" with -1900 gives 127, as std::tm counts years.
bool readField(const std::string& text, int& field, int offset = 0) {
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, field);
    if (error != std::errc() || rest != end || field < 0 || field > 9999) return false;
    field += offset;
    return true;
}

std::optional<std::time_t> localTime(std::string_view text) {
    const auto date = splitKeepingEmpty(text, "/");
    if (date.size() != 3) return std::nullopt;
    const auto dayAndTime = splitKeepingEmpty(date[2], " ");
    if (dayAndTime.size() < 2) return std::nullopt;
    const auto time = splitKeepingEmpty(dayAndTime[1], ":");
    if (time.size() < 2) return std::nullopt;

    std::tm fields{};
    // Lets mktime work out from the date whether daylight saving time applies.
    fields.tm_isdst = -1;
    const bool isRead = readField(date[0], fields.tm_year, -1900) && readField(date[1], fields.tm_mon, -1) &&
                        readField(dayAndTime[0], fields.tm_mday) && readField(time[0], fields.tm_hour) &&
                        readField(time[1], fields.tm_min);
    return isRead ? std::optional(std::mktime(&fields)) : std::nullopt;
}

}  // namespace

bool checkTime(const Clock& clock, std::string_view fromDate, std::string_view toDate) {
    const auto from = localTime(fromDate);
    const auto to = localTime(toDate);
    const auto now = clock.epochSeconds();
    return from && to && *from <= now && now < *to;
}

}  // namespace vemora
