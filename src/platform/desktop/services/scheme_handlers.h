#pragma once

#include <string_view>

namespace vemora {

/// Whether the desktop's lists of applications name one for addresses of this scheme, such as "sms".
bool hasSchemeHandler(std::string_view scheme);

}  // namespace vemora
