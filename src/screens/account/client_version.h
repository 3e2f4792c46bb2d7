#pragma once

#include <string_view>
#include <vector>

namespace vemora::account {

/// Compares the first three pieces as numbers. A piece that is missing, or is no number, counts as 0.
bool isOlderVersion(std::string_view version, std::string_view than);

}  // namespace vemora::account
