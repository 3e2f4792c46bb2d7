#pragma once

#include <string>
#include <string_view>

namespace vemora::server {

enum class HashCost {
    full,
    token,  ///< As good as none: for tests, which log in hundreds of times.
};

/// A salted hash that names its own cost.
std::string hashPassword(std::string_view password, HashCost cost);
bool passwordMatches(const std::string& hash, std::string_view password);

/// A fixed, one-way stand-in for a credential that is random already, such as a device id or an access token.
std::string digestOf(std::string_view credential);
/// 32 hexadecimal digits that cannot be guessed.
std::string randomToken();

}  // namespace vemora::server
