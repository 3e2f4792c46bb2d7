#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vemora {

/// Cuts at every occurrence of `separator`, a non-empty text. Empty pieces are kept, so there is always at least one:
/// "/a//b/" gives "", "a", "", "b", "".
std::vector<std::string> splitKeepingEmpty(std::string_view text, std::string_view separator);

/// The runs of characters between any of the `separators`, white space by default. There are no empty ones:
/// "..1.22." gives "1", "22".
std::vector<std::string_view> splitDroppingEmpty(std::string_view text, std::string_view separators = " \t\n\v\f\r");

}  // namespace vemora
