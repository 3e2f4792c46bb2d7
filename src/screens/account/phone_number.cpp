#include "screens/account/phone_number.h"

#include <algorithm>

namespace vemora::account {

std::optional<std::string> plainPhoneNumber(std::string_view typed) {
    std::string number(typed);
    std::erase_if(number, [](char c) { return c == ' ' || c == '-' || c == '.'; });
    if (number.starts_with('+')) number.erase(0, 1);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return number.substr(std::min(number.find_first_not_of('0'), number.size() - 1));
}

std::size_t phoneDigitCount(std::string_view typed) {
    return std::ranges::count_if(typed, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace vemora::account
