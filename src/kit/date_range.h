#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vemora {

class Clock;

/// Whether fromDate ≤ now < toDate. Both are local times such as "2027/01/31 23:59"; any other text gives false.
bool checkTime(const Clock& clock, std::string_view fromDate, std::string_view toDate);

}  // namespace vemora
