#pragma once

#include <string>
#include <string_view>

namespace vemora::base64 {

/// The standard alphabet, padded, on one line.
std::string encode(std::string_view bytes);

}  // namespace vemora::base64
