#pragma once

#include <string_view>

namespace vemora {

/// An http, https or sms address without control characters.
bool mayOpenUrl(std::string_view url);

}  // namespace vemora
