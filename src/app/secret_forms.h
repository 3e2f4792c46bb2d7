#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vemora {

/// The ways in which a secret may stand in a text that reports an error: as it is, percent-encoded as in an address or
/// a form, and escaped as in JSON text.
std::vector<std::string> formsOf(std::string_view secret);

/// `text` with every form of each secret replaced by `blot`, the longest secrets first.
std::string withoutSecrets(std::string_view text, std::vector<std::string> secrets, std::string_view blot);

/// `text` with `number` replaced by `blot` where it stands as a whole value, and not as a part of a longer one.
std::string withoutNumber(std::string_view text, std::string_view number, std::string_view blot);

}  // namespace vemora
