/*
 * Accepts an address by its scheme, in either letter case, if something follows it.
 */
#include "platform/desktop/urls.h"

#include <strings.h>

#include <algorithm>

namespace vemora {

bool mayOpenUrl(std::string_view url) {
    constexpr std::string_view schemes[] = {"http://", "https://", "sms:"};
    const auto isScheme = [&](std::string_view scheme) {
        // The size is compared first, so that the comparison stays within the view.
        return url.size() > scheme.size() && ::strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    // Unsigned, so that bytes from 0x80 up, as in UTF-8, don't count as below 0x20.
    const auto isControl = [](unsigned char byte) { return byte < 0x20 || byte == 0x7f; };
    return std::ranges::any_of(schemes, isScheme) && std::ranges::none_of(url, isControl);
}

}  // namespace vemora
