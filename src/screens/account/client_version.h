#pragma once

#include <string_view>
#include <vector>

namespace vemora::account {

/// The runs of characters between any of the separators. There are no empty ones.
std::vector<std::string_view> splitString(std::string_view text, std::string_view separators = " \t\n\v\f\r");

/// Compares the first three pieces as numbers. A piece that is missing, or is no number, counts as 0.
bool isOlderVersion(std::string_view version, std::string_view than);

}  // namespace vemora::account
