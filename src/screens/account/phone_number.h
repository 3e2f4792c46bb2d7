#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vemora::account {

/// A phone number as the server stores it: without a leading plus sign or leading zeros.
/// Nothing unless `typed` is digits after an optional plus sign.
std::optional<std::string> plainPhoneNumber(std::string_view typed);

}  // namespace vemora::account
