#include "screens/account/phone_number.h"

#include <algorithm>

namespace vemora::account {

std::optional<std::string> plainPhoneNumber(std::string_view typed) {
    if (typed.starts_with('+')) typed.remove_prefix(1);
    if (typed.empty() || typed.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    return std::string(typed.substr(std::min(typed.find_first_not_of('0'), typed.size() - 1)));
}

}  // namespace vemora::account
