#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vemora::account {

/// A phone number as the server stores it: without the spaces, dashes and dots that group its digits, a leading
/// plus sign or leading zeros. Nothing unless the rest of `typed` is digits after an optional plus sign.
std::optional<std::string> plainPhoneNumber(std::string_view typed);
/// How many digits `typed` holds, leading zeros included.
std::size_t phoneDigitCount(std::string_view typed);

}  // namespace vemora::account
